// Reading the dates that entries store: locale short dates and SQL date-times.
#include <gtest/gtest.h>

#include <tuple>

#include "mymodels/LocaleDate.h"
#include "mymodels/SQLDateTime.h"
#include "platform/Clock.h"

namespace {

class DateTextTest : public testing::Test {
  protected:
    void SetUp() override {
        platform::Clock::setSourceForTesting(
            [] { return QDateTime(QDate(2026, 6, 1), QTime(12, 0)); });
    }
    void TearDown() override { platform::Clock::resetForTesting(); }
};

TEST_F(DateTextTest, LocaleDatesWithEitherYearFormAndISODates) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QLocale de(QLocale::German, QLocale::Germany);
    const std::tuple<QLocale, const char*, QDate> cases[] = {
        {us, "1/2/2025", QDate(2025, 1, 2)},     {us, "1/2/25", QDate(2025, 1, 2)},
        {us, " 12/31/98 ", QDate(1998, 12, 31)}, {us, "2/29/00", QDate(2000, 2, 29)},
        {us, "3/4/45", QDate(2045, 3, 4)},       {us, "3/4/46", QDate(1946, 3, 4)},
        {us, "2025-01-02", QDate(2025, 1, 2)},   {uk, "02/01/2025", QDate(2025, 1, 2)},
        {uk, "02/01/25", QDate(2025, 1, 2)},     {de, "02.01.25", QDate(2025, 1, 2)},
        {de, "2025-01-02", QDate(2025, 1, 2)},
    };
    for (const auto& [locale, text, expected] : cases) {
        const std::optional<QDate> date = mymodels::ParseLocaleDate(text, locale);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_EQ(*date, expected) << text;
    }
}

TEST_F(DateTextTest, WrittenDatesCarryFourDigitYearsAndReadBack) {
    for (const char* name : {"en_US", "en_GB", "de_DE", "ja_JP"}) {
        const QLocale locale(QString::fromLatin1(name));
        for (const int year : {1999, 2024, 2070}) {
            const QDate date(year, 11, 3);
            const QString text = mymodels::LocaleDateText(date, locale);
            EXPECT_TRUE(text.contains(QString::number(year))) << name << " " << text.toStdString();
            EXPECT_EQ(mymodels::ParseLocaleDate(text, locale), date) << name << " " << year;
        }
    }
    EXPECT_EQ(mymodels::LocaleDateText(QDate(2024, 1, 2), QLocale("en_US")), "1/2/2024");
    EXPECT_EQ(mymodels::ParseLocaleDate("1/2/24", QLocale("en_US")), QDate(2024, 1, 2));
}

TEST_F(DateTextTest, UnreadableDatesGiveNone) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (const char* text : {"", "   ", "soon", "13/2/2025", "2/30/2025", "1/2", "1/2/5",
                             "1/2/20251", "2025-13-01", "02.01.2025x"}) {
        EXPECT_FALSE(mymodels::ParseLocaleDate(text, us).has_value()) << text;
    }
}

TEST_F(DateTextTest, SQLDateTimesAndBareDatesReadAsLocalMoments) {
    EXPECT_EQ(mymodels::SQLDateTime("2025-01-02 13:14:15"),
              QDateTime(QDate(2025, 1, 2), QTime(13, 14, 15)));
    EXPECT_EQ(mymodels::SQLDateTime("2025-01-02"), QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 59));
    EXPECT_EQ(mymodels::SQLDateTime(mymodels::SQLDateTimeText(moment)), moment);
    for (const char* text :
         {"", "yesterday", "2025-02-30 10:00:00", "2025-01-02 25:00:00", "1/2/2025"}) {
        EXPECT_FALSE(mymodels::SQLDateTime(text).has_value()) << text;
    }
}

}  // namespace
