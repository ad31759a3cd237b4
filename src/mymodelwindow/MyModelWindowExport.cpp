// File > Export My Model...: the entry as the form shows it, saved or not.
#include <QHash>
#include <QPlainTextEdit>

#include "app/Application.h"
#include "kit/DatePicker.h"
#include "kit/Prompts.h"
#include "mymodels/LocaleDate.h"
#include "mymodels/MyModelsExport.h"
#include "mymodelwindow/ExportFileName.h"
#include "mymodelwindow/MyModelWindow.h"
#include "platform/Folders.h"
#include "shell/AlertDialogs.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

// A date as saving writes it, only while the editor would save it.
QString exportedDate(const kit::DatePicker& picker, bool recorded) {
    return recorded && !picker.isUnset() ? mymodels::LocaleDateText(picker.date()) : QString();
}

}  // namespace

// Any type of file, starting on the Desktop as the collection export does.
void MyModelWindow::Export() {
    const QString file = kit::Prompts::current().saveFile(kit::FilePanel{
        QString(), platform::Folders::desktop(), {}, editor::ExportFileName(windowTitle())});
    if (file.isEmpty()) {
        return;
    }
    QHash<QString, QString> texts;
    QHash<QString, bool> flags;
    for (const FormValue& value : formValues()) {
        if (value.isBoolean) {
            flags.insert(value.key, value.boolean);
        } else {
            texts.insert(value.key, value.text);
        }
    }
    // The dates as saving writes them, and the notes as typed.
    texts.insert(MyModelEntry::PurchaseDate,
                 exportedDate(*PurchaseDatePickerNS, DatePurchaseSaveOnClose));
    texts.insert(MyModelEntry::CoverageEndDate,
                 exportedDate(*WarrantyEndPickerNS, DateCoverageEndSaveOnClose));
    texts.insert(MyModelEntry::Comments, comments->toPlainText());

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
