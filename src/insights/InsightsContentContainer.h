#pragma once

#include <QColor>
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <map>
#include <optional>

#include "kit/Canvas.h"

namespace insights {
struct CollectionSources;
}

// The Summary window's content: five cards stacked from top to bottom (Timeline, Type, Top
// Colors, Condition, Processor), each a captioned box with a canvas. LoadCards fills every
// card's figures from the current documents; the canvases draw only from those figures.
class InsightsContentContainer : public QWidget {
    Q_OBJECT

  public:
    explicit InsightsContentContainer(QWidget* parent = nullptr);

    // The window has embedded the container: the first loading pass.
    void Event_Open();
    // Loads the five cards in order, from the documents of the program. A pass asked for
    // while one runs is not started.
    void LoadCards();

    // The card loaders, in the order LoadCards runs them. Each replaces its figures as a
    // whole; a document that is not loaded gives the card's empty state.
    void LoadTimelineCard();
    void LoadTypeCard();
    void LoadPopularColorCard();
    void LoadConditionsCard();
    void LoadProcessorCard();

    // Controls.
    QGroupBox* GroupBox3;
    kit::Canvas* TimelineCanvas;
    QGroupBox* GroupBox1;
    kit::Canvas* CollectionTypeCanvas;
    QGroupBox* GroupBox2;
    kit::Canvas* PopularColorCanvas;
    QGroupBox* GroupBox5;
    kit::Canvas* ConditionCanvas;
    QGroupBox* GroupBox6;
    kit::Canvas* ProcessorCanvas;

    // The cards' figures.
    std::optional<std::map<qint64, qint64>> TimelineYearCounts;
    qint64 TimelineMinYear = 0;
    qint64 TimelineMaxYear = 0;
    QStringList ChartCategories;
    QList<double> ChartValues;
    QStringList Top5Colors;
    QStringList Top5Hexes;
    QStringList ConditionLabels;
    QList<qint64> ConditionCounts;
    QList<QColor> ConditionColors;
    qint64 ConditionTotalRated = 0;
    QStringList ProcessorCategories;
    QList<double> ProcessorValues;

  private:
    void TimelineCanvas_Paint(QPainter& g);
    void CollectionTypeCanvas_Paint(QPainter& g);
    void PopularColorCanvas_Paint(QPainter& g);
    void ConditionCanvas_Paint(QPainter& g);
    void ProcessorCanvas_Paint(QPainter& g);

    kit::Canvas* addCard(QGroupBox*& box, const QString& caption, const QRect& boxRect,
                         const QRect& canvasRect);
    static insights::CollectionSources currentSources();

    bool loading_ = false;
};
