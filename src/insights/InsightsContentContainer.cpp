#include "insights/InsightsContentContainer.h"

#include "app/Application.h"
#include "insights/ChartText.h"
#include "insights/CollectionSources.h"
#include "insights/ConditionCard.h"
#include "insights/ProcessorCard.h"
#include "insights/TimelineChart.h"
#include "insights/TopColorsCard.h"
#include "insights/TypeCard.h"
#include "mymodels/VXUserData.h"
#include "shell/InterfaceMethods.h"
#include "shell/SystemColors.h"
#include "store/plist.h"

namespace {

constexpr QSize kContentSize(592, 903);
constexpr int kCaptionPoints = 13;

}  // namespace

InsightsContentContainer::InsightsContentContainer(QWidget* parent) : QWidget(parent) {
    setFixedSize(kContentSize);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    TimelineCanvas = addCard(GroupBox3, QStringLiteral("Timeline"), QRect(20, 20, 552, 130),
                             QRect(40, 36, 512, 110));
    CollectionTypeCanvas = addCard(GroupBox1, QStringLiteral("Type"), QRect(20, 162, 552, 220),
                                   QRect(40, 178, 512, 203));
    PopularColorCanvas = addCard(GroupBox2, QStringLiteral("Top Colors"), QRect(20, 394, 552, 95),
                                 QRect(40, 422, 512, 60));
    ConditionCanvas = addCard(GroupBox5, QStringLiteral("Condition"), QRect(20, 501, 552, 220),
                              QRect(40, 517, 512, 203));
    ProcessorCanvas = addCard(GroupBox6, QStringLiteral("Processor"), QRect(20, 733, 552, 150),
                              QRect(40, 749, 512, 133));
    connect(TimelineCanvas, &kit::Canvas::Paint, this,
            &InsightsContentContainer::TimelineCanvas_Paint);
    connect(CollectionTypeCanvas, &kit::Canvas::Paint, this,
            &InsightsContentContainer::CollectionTypeCanvas_Paint);
    connect(PopularColorCanvas, &kit::Canvas::Paint, this,
            &InsightsContentContainer::PopularColorCanvas_Paint);
    connect(ConditionCanvas, &kit::Canvas::Paint, this,
            &InsightsContentContainer::ConditionCanvas_Paint);
    connect(ProcessorCanvas, &kit::Canvas::Paint, this,
            &InsightsContentContainer::ProcessorCanvas_Paint);
}

// The canvas sits in its box; canvasRect is in the container's coordinates like boxRect.
kit::Canvas* InsightsContentContainer::addCard(QGroupBox*& box, const QString& caption,
                                               const QRect& boxRect, const QRect& canvasRect) {
    box = new QGroupBox(caption, this);
    box->setFont(insights::chartFont({kCaptionPoints, true}));
    box->setGeometry(boxRect);
    box->setFocusPolicy(Qt::NoFocus);
    auto* canvas = new kit::Canvas(box);
    canvas->setGeometry(canvasRect.translated(-boxRect.topLeft()));
    canvas->setFocusPolicy(Qt::NoFocus);
    return canvas;
}

insights::CollectionSources InsightsContentContainer::currentSources() {
    insights::CollectionSources sources;
    if (VXUserData::MyModels != nullptr) {
        sources.myModels = VXUserData::MyModels->root();
    }
    Application& app = App();
    if (app.search != nullptr && app.IsSearchAvailable.load(std::memory_order_acquire)) {
        sources.search = app.search->root();
    }
    if (app.database != nullptr && app.DatabaseReady.load(std::memory_order_acquire)) {
        sources.catalog = app.database->root();
    }
    return sources;
}

void InsightsContentContainer::Event_Open() {
    LoadCards();
}

void InsightsContentContainer::LoadCards() {
    if (loading_) {
        return;
    }
    loading_ = true;
    LoadTimelineCard();
    LoadTypeCard();
    LoadPopularColorCard();
    LoadConditionsCard();
    LoadProcessorCard();
    loading_ = false;
}

void InsightsContentContainer::LoadTimelineCard() {
    insights::TimelineCounts counts = insights::LoadTimelineCounts(currentSources());
    TimelineYearCounts = std::move(counts.yearCounts);
    TimelineMinYear = counts.minYear;
    TimelineMaxYear = counts.maxYear;
    TimelineCanvas->update();
}

void InsightsContentContainer::LoadTypeCard() {
    insights::TypeCounts counts = insights::LoadTypeCounts(currentSources());
    ChartCategories = std::move(counts.categories);
    ChartValues = std::move(counts.values);
    CollectionTypeCanvas->repaint();
}

void InsightsContentContainer::LoadPopularColorCard() {
    insights::TopColors top = insights::LoadTopColors(currentSources());
    Top5Colors = std::move(top.names);
    Top5Hexes = std::move(top.hexes);
    PopularColorCanvas->update();
}

void InsightsContentContainer::LoadConditionsCard() {
    insights::ConditionCounts counts = insights::LoadConditionCounts(currentSources());
    ConditionLabels = std::move(counts.labels);
    ConditionCounts = std::move(counts.counts);
    ConditionColors = std::move(counts.colors);
    ConditionTotalRated = counts.totalRated;
    ConditionCanvas->update();
}

void InsightsContentContainer::LoadProcessorCard() {
    insights::ProcessorCounts counts = insights::LoadProcessorCounts(currentSources());
    ProcessorCategories = std::move(counts.categories);
    ProcessorValues = std::move(counts.values);
    ProcessorCanvas->repaint();
}

void InsightsContentContainer::TimelineCanvas_Paint(QPainter& g) {
    const insights::TimelineCounts counts{TimelineYearCounts, TimelineMinYear, TimelineMaxYear};
    insights::DrawTimeline(
        g, insights::LayOutTimeline(counts, TimelineCanvas->size(), insights::FontTextMetrics(),
                                    shell::isDarkAppearance()));
}

void InsightsContentContainer::CollectionTypeCanvas_Paint(QPainter& g) {
    const std::optional<insights::RingChart> ring = insights::LayOutTypeRing(
        {ChartCategories, ChartValues}, CollectionTypeCanvas->size(), insights::FontTextMetrics());
    if (ring) {
        insights::DrawRing(g, *ring);
    }
}

void InsightsContentContainer::PopularColorCanvas_Paint(QPainter& g) {
    insights::DrawTopColors(
        g,
        insights::LayOutTopColors({Top5Colors, Top5Hexes}, PopularColorCanvas->size(),
                                  insights::FontTextMetrics(), shell::isDarkAppearance(),
                                  InterfaceMethods::MWSecondaryTextColor),
        PopularColorCanvas->devicePixelRatioF());
}

void InsightsContentContainer::ConditionCanvas_Paint(QPainter& g) {
    const insights::ConditionCounts counts{ConditionLabels, ConditionCounts, ConditionColors,
                                           ConditionTotalRated};
    insights::DrawCondition(g,
                            insights::LayOutCondition(
                                counts, ConditionCanvas->size(), insights::FontTextMetrics(),
                                shell::isDarkAppearance(), InterfaceMethods::MWSecondaryTextColor),
                            ConditionCanvas->devicePixelRatioF());
}

void InsightsContentContainer::ProcessorCanvas_Paint(QPainter& g) {
    insights::DrawProcessors(
        g,
        insights::LayOutProcessors({ProcessorCategories, ProcessorValues}, ProcessorCanvas->size(),
                                   insights::FontTextMetrics(),
                                   InterfaceMethods::MWSecondaryTextColor),
        ProcessorCanvas->devicePixelRatioF());
}
