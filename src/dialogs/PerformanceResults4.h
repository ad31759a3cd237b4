#pragma once

#include <QLabel>
#include <vector>

#include "kit/Canvas.h"
#include "kit/RectangleShape.h"
#include "kit/SegmentedControl.h"
#include "kit/Window.h"
#include "shell/MenuHandlers.h"

class plistDict;

// The benchmark scores of one catalog model as bars, one row per processor configuration,
// for the score type chosen in the segmented control; each bar is scaled against the
// catalog's highest score of that type.
class PerformanceResults4 : public kit::Window {
    Q_OBJECT

  public:
    PerformanceResults4();

    // The rows, rebuilt by each load: row k is speed(k), capacitybar(k), bar(k), number(k).
    std::vector<kit::RectangleShape*> capacitybar;
    kit::Canvas* DividerCanvas;
    kit::SegmentedControl* SegmentedControl1;
    QLabel* ModelName;
    std::vector<QLabel*> number;
    QLabel* about1;
    std::vector<QLabel*> speed;
    std::vector<kit::RectangleShape*> bar;

    QString category;
    qint64 modelindex = 0;
    int DividerWidth = 0;
    int DividerIndent = 0;
    QString CoreType;

    void capacitybar_Open(kit::RectangleShape* track);
    void DividerCanvas_Paint(QPainter& g);
    void SegmentedControl1_Action();
    void SegmentedControl1_Open();
    void Event_Open();
    void Event_Close();
    void Event_Activate();
    bool _FileClose_Action();
    void LoadPerformanceResults();
    void UpdateConditions();
    void RefreshColors();

  private:
    void AddMenuHandlers();
    void addRow(const QString& caption, const QString& score, int barWidth);
    void removeRows();
    plistDict* record() const;

    MenuHandlers menuHandlers_{this};
};
