#include "kit/ControlState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVariant>
#include <algorithm>

#include "store/VXError.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace kit {
namespace {

const char* const kControlIndexProperty = "controlIndex";
const QString kDefaultKey = QStringLiteral("default");
const QString kElementsKey = QStringLiteral("elements");

template <typename Control>
Control* required(Control* control) {
    if (!control) {
        throw VXError(QStringLiteral("A control is required, none was given"));
    }
    return control;
}

// The text of the first cell of the first selected row; empty when none is selected.
QString selectionText(const QTreeWidget& list) {
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->isSelected()) {
            return list.topLevelItem(row)->text(0);
        }
    }
    return QString();
}

QString selectionText(const QComboBox& menu) {
    return menu.currentIndex() >= 0 ? menu.itemText(menu.currentIndex()) : QString();
}

void storeEntry(plistDict& entry, const QTreeWidget& list) {
    entry.SetString(kDefaultKey, selectionText(list));
    if (!entry.AddArray(kElementsKey)) {
        return;
    }
    plistDict* elements = entry.child(kElementsKey);
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        if (list.columnCount() > 1) {
            elements->AppendArray();
            plistDict* cells = elements->index(elements->indexOf());
            for (int column = 0; column < list.columnCount(); ++column) {
                cells->AppendString(item->text(column));
            }
        } else {
            elements->AppendString(item->text(0));
        }
    }
}

void storeEntry(plistDict& entry, const QComboBox& menu) {
    entry.SetString(kDefaultKey, selectionText(menu));
    if (!entry.AddArray(kElementsKey)) {
        return;
    }
    plistDict* elements = entry.child(kElementsKey);
    for (int item = 0; item < menu.count(); ++item) {
        elements->AppendString(menu.itemText(item));
    }
}

template <typename Control>
void replaceEntry(plistDict& node, const Control& control) {
    const QString key = controlKey(&control);
    if (node.Exists(key)) {
        node.Remove(key);
    }
    node.AddChild(key);
    storeEntry(*node.child(key), control);
}

template <typename Control>
void appendEntry(plistDict& node, const Control& control) {
    node.AppendDict();
    if (node.isArray()) {
        storeEntry(*node.index(node.indexOf()), control);
    }
}

// Adds one row from its stored element and returns it.
QTreeWidgetItem* restoreRow(QTreeWidget& list, plistDict& elements, qint64 element) {
    const QString elementKey = QString::number(element);
    auto* item = new QTreeWidgetItem(&list);
    if (list.columnCount() <= 1) {
        item->setText(0, elements.GetString(elementKey));
        return item;
    }
    plistDict* cells = elements.index(element);
    if (!cells) {
        throw VXError(QStringLiteral("Row ") + elementKey +
                      QStringLiteral(" of the list was not stored with its cells"));
    }
    for (qint64 cell = 0; cell < cells->count() && cell < list.columnCount(); ++cell) {
        item->setText(static_cast<int>(cell), cells->GetString(QString::number(cell)));
    }
    return item;
}

struct Stretch {
    int first;
    int last;
};

// The stretch of items to store; a negative start would read before the first item.
Stretch clampedStretch(const QStringList& items, int firstIndex, int lastIndex) {
    const int upperBound = static_cast<int>(items.size()) - 1;
    Stretch stretch{firstIndex > upperBound ? 0 : firstIndex, std::min(lastIndex, upperBound)};
    if (stretch.first < 0 && stretch.first <= stretch.last) {
        throw VXError(QStringLiteral("Index ") + QString::number(stretch.first) +
                      QStringLiteral(" is out of bounds"));
    }
    return stretch;
}

void appendStrings(plistDict& array, const QStringList& items, const Stretch& stretch) {
    for (int i = stretch.first; i <= stretch.last; ++i) {
        array.AppendString(items[i]);
    }
}

// Sets a radio button's value; false is applied even to the checked button of a group.
void setRadioValue(QRadioButton& button, bool value) {
    if (value || !button.isChecked()) {
        button.setChecked(value);
        return;
    }
    QButtonGroup* group = button.group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button.autoExclusive();
    if (group) {
        group->setExclusive(false);
    }
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(autoExclusive);
    if (group) {
        group->setExclusive(groupExclusive);
    }
}

}  // namespace

int controlIndex(const QObject* control) {
    const QVariant index = required(control)->property(kControlIndexProperty);
    return index.isValid() ? index.toInt() : -1;
}

void setControlIndex(QObject* control, int index) {
    required(control)->setProperty(kControlIndexProperty, index);
}

QString controlKey(const QObject* control) {
    return required(control)->objectName() + QLatin1Char('.') +
           QString::number(controlIndex(control));
}

void SetListbox(plistDict& node, const QTreeWidget* list) {
    replaceEntry(node, *required(list));
}

void SetPopup(plistDict& node, const QComboBox* menu) {
    replaceEntry(node, *required(menu));
}

void GetListbox(plistDict& node, QTreeWidget* list, bool restoreSelection) {
    const QString key = controlKey(required(list));
    if (!node.Exists(key)) {
        SetListbox(node, list);
    }
    plistDict* entry = node.child(key);
    const QString selection = entry->GetString(kDefaultKey);
    plistDict* elements = entry->child(kElementsKey);
    for (qint64 element = 0; element < elements->count(); ++element) {
        QTreeWidgetItem* row = restoreRow(*list, *elements, element);
        if (restoreSelection && plistText::EqualsIgnoringCase(row->text(0), selection)) {
            list->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
        }
    }
}

void GetPopup(plistDict& node, QComboBox* menu, bool restoreSelection) {
    const QString key = controlKey(required(menu));
    if (!node.Exists(key)) {
        SetPopup(node, menu);
    }
    plistDict* entry = node.child(key);
    const QString selection = entry->GetString(kDefaultKey);
    plistDict* elements = entry->child(kElementsKey);
    int match = -1;
    {
        // A menu selects its first item by itself; that is no choice of ours.
        const QSignalBlocker blocker(menu);
        const int selectedBefore = menu->currentIndex();
        for (qint64 element = 0; element < elements->count(); ++element) {
            const QString text = elements->GetString(QString::number(element));
            menu->addItem(text);
            if (restoreSelection && plistText::EqualsIgnoringCase(text, selection)) {
                match = menu->count() - 1;
            }
        }
        menu->setCurrentIndex(selectedBefore);
    }
    if (match >= 0) {
        menu->setCurrentIndex(match);
    }
}

void AppendListbox(plistDict& node, const QTreeWidget* list) {
    appendEntry(node, *required(list));
}

void AppendPopup(plistDict& node, const QComboBox* menu) {
    appendEntry(node, *required(menu));
}

void SetList(plistDict& node, const QString& key, const QStringList& items, int firstIndex,
             int lastIndex) {
    const Stretch stretch = clampedStretch(items, firstIndex, lastIndex);
    if (node.Exists(key)) {
        node.Remove(key);
    }
    if (node.AddArray(key)) {
        appendStrings(*node.child(key), items, stretch);
    }
}

void GetList(plistDict& node, const QString& key, QStringList& items, int oneBased) {
    QStringList stored;
    if (oneBased != 0) {
        stored.append(QString());
    }
    plistDict* array = node.child(key);
    for (qint64 element = 0; element < array->count(); ++element) {
        stored.append(array->GetString(QString::number(element)));
    }
    items = stored;
}

void AppendList(plistDict& node, const QStringList& items, int firstIndex, int lastIndex) {
    if (!node.CheckArray()) {
        return;
    }
    const Stretch stretch = clampedStretch(items, firstIndex, lastIndex);
    node.AppendArray();
    appendStrings(*node.index(node.indexOf()), items, stretch);
}

void SetEditField(plistDict& node, const QLineEdit* field) {
    const QLineEdit& control = *required(field);
    node.SetString(control.objectName(), control.text());
}

void GetEditField(plistDict& node, QLineEdit* field) {
    QLineEdit& control = *required(field);
    control.setText(node.GetString(control.objectName(), control.text()));
}

void SetStaticText(plistDict& node, const QLabel* label) {
    const QLabel& control = *required(label);
    node.SetString(control.objectName(), control.text());
}

void GetStaticText(plistDict& node, QLabel* label) {
    QLabel& control = *required(label);
    control.setText(node.GetString(control.objectName(), control.text()));
}

void SetCheckbox(plistDict& node, const QCheckBox* box) {
    const QCheckBox& control = *required(box);
    node.SetBoolean(control.objectName(), control.isChecked());
}

void GetCheckbox(plistDict& node, QCheckBox* box) {
    QCheckBox& control = *required(box);
    control.setChecked(node.GetBoolean(control.objectName(), control.isChecked()));
}

void SetRadio(plistDict& node, const QRadioButton* button) {
    const QRadioButton& control = *required(button);
    node.SetBoolean(control.objectName(), control.isChecked());
}

void GetRadio(plistDict& node, QRadioButton* button) {
    QRadioButton& control = *required(button);
    setRadioValue(control, node.GetBoolean(control.objectName(), control.isChecked()));
}

}  // namespace kit
