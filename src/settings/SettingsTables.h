#pragma once

#include <array>

namespace settings {

// A row of the currency pop-up and the code stored for it.
struct CurrencyRow {
    const char* name;
    const char* code;
};

inline constexpr std::array<CurrencyRow, 12> kCurrencyRows = {{
    {"Australian dollar", "AUD"},
    {"Canadian dollar", "CAD"},
    {"Euro", "EUR"},
    {"Hong Kong dollar", "HKD"},
    {"Japanese yen", "JPY"},
    {"New Zealand dollar", "NZD"},
    {"Norwegian krone", "NOK"},
    {"Pound sterling", "GBP"},
    {"Renminbi", "CNY"},
    {"Swedish krona", "SEK"},
    {"Swiss franc", "CHF"},
    {"United States dollar", "USD"},
}};

}  // namespace settings
