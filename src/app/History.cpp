// The navigation history: models opened, oldest first, each once, up to HistoryCount.
#include "app/Application.h"
#include "store/plist.h"

namespace {

const QString kHistory = QStringLiteral("History");
const QString kTemp = QStringLiteral("Temp");
const QString kCategory = QStringLiteral("Category");
const QString kIndex = QStringLiteral("Index");

bool isRecorded(plistDict* history, const QString& category, qint64 index) {
    for (qint64 i = 0; i < history->count(); ++i) {
        plistDict* element = history->index(i);
        if (element == nullptr) {
            continue;
        }
        if (element->GetString(kCategory).compare(category, Qt::CaseInsensitive) == 0 &&
            element->GetInteger(kIndex, 0) == index) {
            return true;
        }
    }
    return false;
}

void removeIfPresent(plistDict* root, const QString& key) {
    if (root->Exists(key)) {
        root->Remove(key);
    }
}

// Drops the oldest element by way of the scratch array Temp, which is gone afterwards.
void dropOldest(plistDict* root, plistDict* history) {
    removeIfPresent(root, kTemp);
    root->AddArray(kTemp);
    plistDict* temp = root->child(kTemp);
    for (qint64 i = 1; i < history->count(); ++i) {
        history->Copy(QString::number(i), temp);
    }
    history->RemoveAll();
    for (qint64 i = 0; i < temp->count(); ++i) {
        temp->Copy(QString::number(i), history);
    }
    removeIfPresent(root, kTemp);
}

}  // namespace

void Application::AddToHistory(const QString& category, qint64 index) {
    plistDict* root = preferencesRoot();
    plistDict* history = root->child(kHistory);
    if (!history->isArray() || isRecorded(history, category, index)) {
        return;
    }
    history->AppendDict();
    plistDict* added = history->index(history->count() - 1);
    added->SetString(kCategory, category);
    added->SetInteger(kIndex, index);
    const qint64 limit = PreferencesGetInteger(QStringLiteral("HistoryCount"), 15);
    if (history->count() > limit) {
        dropOldest(root, history);
    }
}
