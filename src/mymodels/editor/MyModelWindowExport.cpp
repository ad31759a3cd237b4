// File > Export My Model...: the entry as the form shows it, saved or not.
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include "app/Application.h"
#include "kit/DatePicker.h"
#include "kit/PopupMenu.h"
#include "kit/Prompts.h"
#include "mymodels/MyModelsExport.h"
#include "mymodels/editor/ExportFileName.h"
#include "mymodels/editor/MyModelWindow.h"
#include "platform/Folders.h"
#include "shell/AlertDialogs.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

// The tag of the chosen row; "None" for a menu with no row chosen.
QString optionTag(const kit::PopupMenu& menu) {
    return menu.SelectedRowIndex() < 0 ? QString(MyModelEntry::NoOption) : menu.SelectedTag();
}

// A date only while the editor would save it; an entry without that date exports none.
QString pickerDate(const kit::DatePicker& picker, bool recorded) {
    return recorded ? QLocale().toString(picker.date(), QLocale::ShortFormat) : QString();
}

}  // namespace

// Any type of file, starting on the Desktop as the collection export does.
void MyModelWindow::Export() {
    const QString file = kit::Prompts::current().saveFile(kit::FilePanel{
        QString(), platform::Folders::desktop(), {}, editor::ExportFileName(windowTitle())});
    if (file.isEmpty()) {
        return;
    }
    const QHash<QString, QString> texts{
        {MyModelEntry::Description, desc->text()},
        {MyModelEntry::ContactClassic, contactmanual->text()},
        {MyModelEntry::SerialNumber, number->text()},
        {MyModelEntry::PurchaseDate, pickerDate(*PurchaseDatePickerNS, DatePurchaseSaveOnClose)},
        {MyModelEntry::CoverageEndDate,
         pickerDate(*WarrantyEndPickerNS, DateCoverageEndSaveOnClose)},
        {MyModelEntry::InitialPrice, originalprice->text()},
        {MyModelEntry::Comments, comments->toPlainText()},
        {MyModelEntry::IPv4Address, ip->text()},
        {MyModelEntry::IPv6Address, ip6->text()},
        {MyModelEntry::DNSName, dns->text()},
        {MyModelEntry::EthernetID, enetid->text()},
        {MyModelEntry::EthernetID2, enetid2->text()},
        {MyModelEntry::AirPortID, apid->text()},
        {MyModelEntry::AirPortID2, apid2->text()},
        {MyModelEntry::BluetoothAddress, bluetooth->text()},
        {MyModelEntry::IMEI, imei->text()},
        {MyModelEntry::InventoryLabel, ivtag->text()},
        {MyModelEntry::ModelUUID, ModelUUID},
        {MyModelEntry::ModelColor, optionTag(*ColorSelection)},
        {MyModelEntry::StorageCapacity, optionTag(*storageMenu)},
        {MyModelEntry::MemoryCapacity, optionTag(*memoryMenu)},
        {MyModelEntry::DeviceCondition, optionTag(*conditionmenu)},
        {MyModelEntry::ModelNumber, optionTag(*modelNumberMenu)},
        {MyModelEntry::PurchaseSource, optionTag(*sourceMenu)},
    };
    const QHash<QString, bool> flags{
        {MyModelEntry::IsArchived, ModelArchivedCheckbox->isChecked()},
        {MyModelEntry::CoverageIsRecurring, CoverageIsRecurring->isChecked()},
        {MyModelEntry::HasOriginalPackaging, HasBox->isChecked()},
    };

    std::unique_ptr<plist> document = plist::New(file);
    plistDict* root = document->root();
    root->AddArray(MyModelsExport::MyModels);
    plistDict* exported = root->child(MyModelsExport::MyModels);
    exported->AppendDict();
    plistDict* element = exported->index(exported->count() - 1);
    for (const MyModelsExport::Key& key : MyModelsExport::OpenEntryKeys) {
        if (key.type == MyModelEntry::KeyType::Boolean) {
            element->SetBoolean(key.name, flags.value(key.name));
        } else {
            element->SetString(key.name, texts.value(key.name));
        }
    }
    root->SetString(MyModelsExport::ExportType, MyModelsExport::exportType());

    const bool saved = document->Save();
    App().exportModel = std::move(document);
    if (!saved) {
        AlertDialogs::AWExportFailed(file);
    }
}
