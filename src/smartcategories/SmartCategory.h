#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <vector>

#include "kit/Window.h"
#include "shell/MenuHandlers.h"
#include "smartcategories/ConditionRow.h"

class AlternatingListbox;
class QGroupBox;
class QMimeData;
class plistDict;

namespace kit {
class PopupMenu;
class SearchField;
}  // namespace kit

// The Smart Category editor: a sheet on the main window in which the user names a saved
// search, picks whether any or all of its conditions must hold, and builds up to twelve
// conditions by dragging specifications from the list into the condition rows. OK stores
// it in the annotations document and refreshes the sidebar; Cancel stores nothing. At most
// one editor is open.
class SmartCategory : public kit::Window {
    Q_OBJECT

  public:
    // The open editor, or a new one with all its opening steps done.
    static SmartCategory* Instance();
    // The open editor; nullptr when none is open.
    static SmartCategory* ExistingInstance();

    // The editor of a new Smart Category, and of the stored one with that identifier,
    // shown as a sheet on the window.
    static void OpenNew(QWidget* window);
    static void OpenExisting(const QString& identifier, QWidget* window);
    // Shows the editor window-modal on the window, at its top centre.
    void ShowAsSheet(QWidget* window);

    bool AddNew = false;
    qint64 SmartIndex = 0;

    QGroupBox* GroupBox1;
    QLineEdit* name;
    AlternatingListbox* attributelist;
    QLabel* StaticText1;
    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QLabel* StaticText5;
    kit::PopupMenu* mc;
    QLabel* StaticText6;
    kit::SearchField* SearchField1;

    // The condition rows' controls by row.
    int ConditionCount() const { return int(rows_.size()); }
    const ConditionRow& Condition(int row) const { return *rows_.at(size_t(row)); }
    SCConditionsListbox* attributestring(int row) const { return Condition(row).attributestring; }
    kit::PopupMenu* containsmenu(int row) const { return Condition(row).containsmenu; }
    QLineEdit* searchstring(int row) const { return Condition(row).searchstring; }
    kit::SegmentedControl* AddRemoveButtons1(int row) const {
        return Condition(row).AddRemoveButtons1;
    }

    // Condition rows
    bool attributestring_DropObject(int row, const QMimeData& drop);
    void attributestring_Change(int row);
    void AddRemoveButtons1_Action(int row, int segment);
    void SetSpecification(int row, const QString& name, const QString& key);
    void AddConditionRow();
    void RemoveConditionRow(int row);
    void UpdateConditions();
    void AddContainsMenu(int row);
    void AddLabelMenu(int row);
    void UpdateSegmentedControls(int row);

    // Specification list
    bool attributelist_DragRow(int row, QMimeData& drag);
    void LoadSpecificationList();
    void PerformSearch(const QString& text);
    void SearchStart(const QString& text);
    void SearchCleared();
    void SearchField1_Action();

    // OK, Cancel, saving and loading
    void PushButton1_Action();
    void PushButton2_Action();
    void SaveCategory();
    void AddNewCategory();
    void LoadExisting(const QString& uuid);

    void Event_Moved();
    bool _EditSelectAll_Action();

  private:
    SmartCategory();

    void buildDesign();
    void buildMatchSentence();
    void name_Open();
    void mc_Open();
    void attributelist_Open();
    void Event_Open();
    void AddMenuHandlers();

    void newConditionRow();
    int rowIndex(const ConditionRow* row) const;
    void placeRow(const ConditionRow& row, int index);
    void moveToTop(QWidget* control, int top);
    void updateRemoveSegment();
    void updateTabOrder();
    void fillSpecificationList(const QString& text);

    bool conditionsComplete() const;
    plistDict* editedEntry();
    void writeEntry(plistDict& entry);
    void writeConditions(plistDict& entry);
    void fillRow(int row, plistDict& condition);

    // The page of the conditions box and its rows; on a short screen it scrolls, while the
    // name, the match sentence and the buttons stay in view.
    QWidget* conditions_ = nullptr;
    std::vector<std::unique_ptr<ConditionRow>> rows_;
    // The stored Smart Category the editor shows; empty for a new one.
    QString identifier_;
    MenuHandlers menuHandlers_{this};
};
