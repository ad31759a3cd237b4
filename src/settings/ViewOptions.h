#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "kit/Canvas.h"
#include "kit/PagePanel.h"
#include "kit/Window.h"
#include "smartcategories/AlternatingListbox.h"

// Chooses which categories a sidebar group lists, or the order of the Smart Categories.
// A modal dialog; OK stores the choice and rebuilds the sidebar group, Cancel stores
// nothing. The program has at most one.
class ViewOptions : public kit::Window {
    Q_OBJECT

  public:
    // The open window, or a new one with empty lists (not yet shown).
    static ViewOptions* Instance();
    static ViewOptions* ExistingInstance();

    QString ViewType;  // "Group" or "SmartCategory"
    QString categoryname;
    QPixmap CategoryIcon;

    kit::Canvas* IconPreview1;
    QLabel* name;
    kit::PagePanel* PagePanel1;
    AlternatingListbox* categorylist;
    AlternatingListbox* scategorylist;
    QPushButton* PushButton1;
    QPushButton* PushButton2;

    void LoadCategoryViewOptions();
    void AddCategoryRow(const QString& displayName, const QString& categoryKey);
    void SaveCategoryView();
    void ReOrderSmartCategories();

    void PagePanel1_Change();
    void PushButton1_Action();
    void PushButton2_Action();
    void IconPreview1_Paint(QPainter& g);

  private:
    ViewOptions();
    void rebuildSidebarGroup(const QString& groupName);
};
