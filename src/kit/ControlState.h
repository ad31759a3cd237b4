#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QRadioButton;
class QTreeWidget;
class plistDict;

// Keeping the state of a window's controls in a property-list node and putting it back.
//
// Set stores a control's state in the node, Get applies the stored state to the control
// (storing the control's present state first when nothing is stored yet), Append adds the
// state as a new element of an array node. A list box (its top-level rows) and a pop-up
// menu are stored under their control key, the name, a period and the index in their
// control array; every other control is stored under its name. A missing control raises
// VXError; refusals of the node are recorded on its document as the node records them.
namespace kit {

// The index of a control in its control array, -1 for a control that belongs to none.
int controlIndex(const QObject* control);
void setControlIndex(QObject* control, int index);
QString controlKey(const QObject* control);

void SetListbox(plistDict& node, const QTreeWidget* list);
void SetPopup(plistDict& node, const QComboBox* menu);
// Add the stored rows or items after those already there; with restoreSelection the last
// of them whose text equals the stored selection text (ignoring case) ends selected.
void GetListbox(plistDict& node, QTreeWidget* list, bool restoreSelection);
void GetPopup(plistDict& node, QComboBox* menu, bool restoreSelection);
// On an array node, each call adds one element, numbered after the existing ones.
void AppendListbox(plistDict& node, const QTreeWidget* list);
void AppendPopup(plistDict& node, const QComboBox* menu);

// The strings items[firstIndex] to items[lastIndex]: an index above the last element
// gives 0 (first) or the last element (last); a negative first index raises VXError
// before anything is changed.
void SetList(plistDict& node, const QString& key, const QStringList& items, int firstIndex,
             int lastIndex);
// Replaces items with the stored strings, after one empty string when oneBased is not 0.
void GetList(plistDict& node, const QString& key, QStringList& items, int oneBased);
void AppendList(plistDict& node, const QStringList& items, int firstIndex, int lastIndex);

void SetEditField(plistDict& node, const QLineEdit* field);
void GetEditField(plistDict& node, QLineEdit* field);
void SetStaticText(plistDict& node, const QLabel* label);
void GetStaticText(plistDict& node, QLabel* label);
void SetCheckbox(plistDict& node, const QCheckBox* box);
void GetCheckbox(plistDict& node, QCheckBox* box);
void SetRadio(plistDict& node, const QRadioButton* button);
void GetRadio(plistDict& node, QRadioButton* button);

}  // namespace kit
