#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "kit/DatePicker.h"
#include "mymodels/LocaleDate.h"
#include "mymodels/MyModelEntry.h"
#include "mymodelwindow/MyModelWindow.h"
#include "platform/Clock.h"
#include "store/plistDict.h"

namespace {

const QDate kEarliestDate(1976, 4, 1);
const QDate kLatestDate(2363, 10, 4);

// A picker that shows year, month and day within the limits, today's date to begin with,
// and that the user may clear.
void setUpPicker(kit::DatePicker& picker) {
    picker.setDateRange(kEarliestDate, kLatestDate);
    picker.setDate(platform::Clock::now().date());
    picker.setClearable(true);
}

}  // namespace

// One date of the entry as the date load handles it.
struct MyModelWindow::StoredDate {
    QLatin1String key;
    kit::DatePicker* picker;
    bool* saveOnClose;
    const char* warningLead;
    const char* warningTail;
    bool heldByRecurring;
};

// The calendar of a date the entry lacks opens on today, or for the coverage end a year
// after the purchase; only a day chosen there records a date.
void MyModelWindow::connectDatePickers() {
    PurchaseDatePickerNS_Open();
    WarrantyEndPickerNS_Open();
    connect(PurchaseDatePickerNS, &kit::DatePicker::Action, this,
            &MyModelWindow::PurchaseDatePickerNS_Action);
    connect(WarrantyEndPickerNS, &kit::DatePicker::Action, this,
            &MyModelWindow::WarrantyEndPickerNS_Action);
    PurchaseDatePickerNS->setUnsetOpening([] { return platform::Clock::now().date(); });
    WarrantyEndPickerNS->setUnsetOpening([this] { return coverageEndOpeningDate(); });
}

void MyModelWindow::PurchaseDatePickerNS_Open() {
    setUpPicker(*PurchaseDatePickerNS);
}

void MyModelWindow::WarrantyEndPickerNS_Open() {
    setUpPicker(*WarrantyEndPickerNS);
}

// A date chosen or cleared by the user is recorded: saving writes it, or the empty text.
void MyModelWindow::PurchaseDatePickerNS_Action() {
    if (DateLoadComplete) {
        DatePurchaseSaveOnClose = true;
        mark();
    }
}

void MyModelWindow::WarrantyEndPickerNS_Action() {
    if (DateLoadComplete) {
        DateCoverageEndSaveOnClose = true;
        mark();
    }
}

// Where the calendar of an unset coverage end opens: a year after a recorded purchase
// date, the usual length of a warranty, else today.
QDate MyModelWindow::coverageEndOpeningDate() const {
    if (PurchaseDatePickerNS->isUnset()) {
        return platform::Clock::now().date();
    }
    return std::min(PurchaseDatePickerNS->date().addYears(1), kLatestDate);
}

void MyModelWindow::LoadDateEntry() {
    const QDate today = platform::Clock::now().date();
    DateFormatError->hide();
    DateFormatError->setText(
        QStringLiteral("One or more dates were not recognized. Please confirm the dates. "));
    PurchaseDatePickerNS->setDate(today);
    WarrantyEndPickerNS->setDate(today);
    const StoredDate dates[] = {
        {MyModelEntry::PurchaseDate, PurchaseDatePickerNS, &DatePurchaseSaveOnClose,
         "Purchase Date: ", ". ", false},
        {MyModelEntry::CoverageEndDate, WarrantyEndPickerNS, &DateCoverageEndSaveOnClose,
         "Coverage End Date: ", ".", true},
    };
    plistDict* entry = shownEntry();
    for (const StoredDate& date : dates) {
        loadDate(date, entry != nullptr ? entry->GetString(date.key) : QString());
    }
    DateLoadComplete = true;
}

// An empty text, as in a new entry, leaves the date out, and the picker shows it unset; any
// other text is taken up, and one that is no date is named in the warning and replaced by
// today's date on the next save. The coverage end takes no date while Recurring holds it.
void MyModelWindow::loadDate(const StoredDate& date, const QString& text) {
    date.picker->setEnabled(!date.heldByRecurring || !CoverageIsRecurring->isChecked());
    if (text.isEmpty()) {
        date.picker->setUnset(true);
        return;
    }
    date.picker->setUnset(false);
    if (CheckValidDate(date.key)) {
        date.picker->setDate(*mymodels::ParseLocaleDate(text));
    } else {
        DateFormatError->setText(DateFormatError->text() + QLatin1String(date.warningLead) + text +
                                 QLatin1String(date.warningTail));
        DateFormatError->show();
        mark();
    }
    *date.saveOnClose = true;
}

bool MyModelWindow::CheckValidDate(const QString& key) {
    for (const QLatin1String dateKey :
         {MyModelEntry::PurchaseDate, MyModelEntry::CoverageEndDate}) {
        if (key.compare(dateKey, Qt::CaseInsensitive) == 0) {
            plistDict* entry = shownEntry();
            return entry != nullptr && mymodels::ParseLocaleDate(entry->GetString(dateKey));
        }
    }
    return false;
}

QString MyModelWindow::pickerDateText(const kit::DatePicker& picker) {
    return picker.isUnset() ? QString() : mymodels::LocaleDateText(picker.date());
}
