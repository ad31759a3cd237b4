// The File menu's Color Label submenu: its items are the label numbers (1 no label, 2 the
// separator, 3 to 8 the six named labels), their names are kept in ColorLabels.
#include <algorithm>

#include "app/Application.h"
#include "shell/MenuBar.h"
#include "store/plist.h"

namespace {

const QString kLabelArray = QStringLiteral("ColorLabelMenu");
const QString kSubmenu = QStringLiteral("ColorLabel");
const QString kColorLabels = QStringLiteral("ColorLabels");
const QString kName = QStringLiteral("Name");
const QStringList kDefaultNames = {QStringLiteral("None"),   QStringLiteral("-"),
                                   QStringLiteral("Red"),    QStringLiteral("Orange"),
                                   QStringLiteral("Yellow"), QStringLiteral("Green"),
                                   QStringLiteral("Blue"),   QStringLiteral("Purple")};
constexpr int kNoLabel = 1;
constexpr int kFirstNamedLabel = 3;
constexpr int kLastNamedLabel = 8;

bool isLabel(int label) {
    return label == kNoLabel || (label >= kFirstNamedLabel && label <= kLastNamedLabel);
}

QColor labelColor(int label) {
    switch (label) {
        case 1:
            return {204, 204, 204};
        case 3:
            return {255, 78, 78};
        case 4:
            return {244, 169, 71};
        case 5:
            return {236, 220, 76};
        case 6:
            return {178, 217, 75};
        case 7:
            return {45, 162, 255};
        case 8:
            return {191, 137, 215};
        default:
            return {0, 0, 0};
    }
}

// The label items after the template, in menu order.
std::vector<MenuItem*> labelItems(const MenuBar& bar) {
    std::vector<MenuItem*> items = bar.members(kLabelArray);
    std::erase_if(items, [](const MenuItem* item) { return item->index() == 0; });
    std::sort(items.begin(), items.end(),
              [](const MenuItem* a, const MenuItem* b) { return a->index() < b->index(); });
    return items;
}

void markLabel(MenuBar& bar, int label) {
    for (int index = kNoLabel; index <= kLastNamedLabel; ++index) {
        if (MenuItem* item = bar.findMember(kLabelArray, index)) {
            item->setCheckMark(false);
        }
    }
    if (!isLabel(label)) {
        return;
    }
    if (MenuItem* item = bar.findMember(kLabelArray, label)) {
        item->setCheckMark(true);
    }
}

// The saved names, in order; nothing when ColorLabels is missing or no array.
QStringList savedNames(plistDict* root) {
    QStringList names;
    if (!root->Exists(kColorLabels) || root->GetType(kColorLabels) != QLatin1String("array")) {
        return names;
    }
    plistDict* labels = root->child(kColorLabels);
    for (qint64 i = 0; i < labels->count(); ++i) {
        plistDict* entry = labels->index(i);
        names.append(entry != nullptr ? entry->GetString(kName, QString()) : QString());
    }
    return names;
}

// ColorLabels becomes one dictionary {Name} per name, in order.
void storeNames(plistDict* root, const QStringList& names) {
    if (root->Exists(kColorLabels) && root->GetType(kColorLabels) != QLatin1String("array")) {
        root->Remove(kColorLabels);
    }
    if (!root->Exists(kColorLabels)) {
        root->AddArray(kColorLabels);
    }
    plistDict* labels = root->child(kColorLabels);
    labels->RemoveAll();
    for (const QString& name : names) {
        labels->AppendDict();
        labels->index(labels->count() - 1)->SetString(kName, name);
    }
}

}  // namespace

// Saved names fewer than eight are completed with the default names of the labels they
// lack, so that every label number has its item. Loading again replaces the items.
void Application::LoadLabelMenu() {
    plistDict* root = preferencesRoot();
    QStringList names = savedNames(root);
    if (!root->Exists(kColorLabels)) {
        root->AddArray(kColorLabels);
    }
    for (qsizetype i = names.size(); i < kDefaultNames.size(); ++i) {
        names.append(kDefaultNames[i]);
    }
    MenuBar& bar = menuBar();
    for (MenuItem* stale : labelItems(bar)) {
        bar.remove(stale);
    }
    for (const QString& name : names) {
        bar.newMember(kLabelArray)->setText(name);
    }
}

// Before the submenu was built (a quit during start-up) the stored names stay as they are.
void Application::SaveLabelMenu() {
    MenuBar& bar = menuBar();
    if (labelItems(bar).empty()) {
        return;
    }
    bar.remove(bar.findMember(kLabelArray, 0));
    QStringList names;
    const MenuItem* submenu = bar.findItem(kSubmenu);
    for (int position = 0; submenu != nullptr && position < submenu->count(); ++position) {
        names.append(submenu->child(position)->text());
    }
    storeNames(preferencesRoot(), names);
}

void Application::StoreLabelNames() {
    QStringList names;
    for (const MenuItem* item : labelItems(menuBar())) {
        names.append(item->text());
    }
    if (!names.isEmpty() && names != savedNames(preferencesRoot())) {
        storeNames(preferencesRoot(), names);
    }
}

QColor Application::ApplyLabels(int label) {
    markLabel(menuBar(), label);
    return labelColor(label);
}

void Application::ApplyLabelBadge(int label) {
    markLabel(menuBar(), label);
}

QString Application::LabelMenuTitle() const {
    for (const MenuItem* item : labelItems(menuBar())) {
        if (item->hasCheckMark()) {
            return item->text();
        }
    }
    return QString();
}
