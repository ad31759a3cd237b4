#include <QPointer>
#include <QTest>
#include <map>

#include "DialogsFixture.h"
#include "app/Application.h"
#include "app/WindowKinds.h"
#include "dialogs/PerformanceLayout.h"
#include "dialogs/PerformanceResults4.h"
#include "kit/WindowList.h"
#include "shell/InterfaceMethods.h"
#include "shell/QtPrinters.h"
#include "shell/ShellPreferences.h"
#include "store/plist.h"

namespace test {
namespace {

using Scores = std::map<QString, QStringList>;  // score type: one text per configuration, "-" none

TEST(PerformanceLayout, HeadingTakesTheShortNameAbove51Characters) {
    const QString name51(51, u'n');
    EXPECT_EQ(performance::Heading(name51, "Short"), name51);
    EXPECT_EQ(performance::Heading(name51 + "n", "Short"), "Short");
}

TEST(PerformanceLayout, BarWidthsAgainstTheCatalogMaximum) {
    const std::vector<std::tuple<QString, qint64, int>> cases = {
        {"3100", 3100, 311}, {"1550", 3100, 155}, {"10", 3100, 1},  {"9", 3100, 0},
        {"4000", 3100, 311}, {"", 3100, 0},       {"n/a", 3100, 0}, {"1550 pts", 3100, 155},
        {"-50", 3100, 0},    {"1550", 0, 0},      {"1550", -10, 0}, {"1e9", 3100, 311},
    };
    for (const auto& [score, maximum, width] : cases) {
        EXPECT_EQ(performance::BarWidth(score, maximum), width)
            << score.toStdString() << " of " << maximum;
    }
}

TEST(PerformanceLayout, ScoreTypesAndTheDivider) {
    EXPECT_EQ(performance::ScoreTypeFor("singlecore", true)->coreType, "Single-Core");
    EXPECT_EQ(performance::ScoreTypeFor("MultiCore", false)->segment, 1);
    EXPECT_EQ(performance::ScoreTypeFor("Metal", true)->coreType, "Metal");
    EXPECT_EQ(performance::ScoreTypeFor("Metal", false)->segment, 0);
    EXPECT_FALSE(performance::ScoreTypeFor("GPU", true).has_value());

    const performance::DividerPieces now = performance::Divider(60, 340, true);
    EXPECT_EQ(now.left, QRect(0, 107, 60, 1));
    EXPECT_EQ(now.right, QRect(340, 107, 60, 1));
    const performance::DividerPieces before = performance::Divider(60, 340, false);
    EXPECT_EQ(before.left, QRect(0, 105, 61, 1));
    EXPECT_EQ(before.right, QRect(339, 105, 63, 1));
}

class PerformanceResultsTest : public DialogsTest {
  protected:
    void SetUp() override {
        DialogsTest::SetUp();
        plistDict* maximum =
            App().database->root()->child("VellotrixData")->child("PerformanceScores");
        maximum->SetInteger("GB6MaximumScoreSingle-Core", 3100);
        maximum->SetInteger("GB6MaximumScoreMulti-Core", 20000);
        maximum->SetInteger("GB6MaximumScoreMetal", 100000);
    }

    // Appends a model to iMacs with one configuration per caption.
    void addModel(const QString& name, const QStringList& speeds, const Scores& scores) {
        addModels("iMacs", {name});
        plistDict* models = App().database->root()->child("iMacs");
        plistDict* results = models->index(models->count() - 1)->child("PerformanceResults");
        models->index(models->count() - 1)->SetString("ModelShortName", "Short " + name);
        plistDict* captions = results->child("ProcessorSpeeds");
        for (int i = 0; i < speeds.size(); ++i) {
            captions->SetString(QString::number(i), speeds[i]);
        }
        plistDict* all = results->child("Scores6");
        for (const auto& [type, texts] : scores) {
            plistDict* typed = all->child(type);
            for (int i = 0; i < texts.size(); ++i) {
                if (texts[i] != "-") {
                    typed->SetString(QString::number(i), texts[i]);
                }
            }
        }
    }

    PerformanceResults4* open(qint64 index) {
        App().OpenPerformanceWindow("ignored", "iMacs", index);
        return qobject_cast<PerformanceResults4*>(
            app::firstWindowOfKind(app::kPerformanceResultsMarker));
    }

    static QList<int> tops(const std::vector<QLabel*>& labels) {
        QList<int> result;
        for (const QLabel* label : labels) {
            result << label->y();
        }
        return result;
    }
};

TEST_F(PerformanceResultsTest, ThreeConfigurationsMakeThreeRowsAndAWindow294High) {
    addModel("iMac (Fixture, 2012)", {"2.7 GHz", "2.9 GHz", "3.4 GHz"},
             {{"Single-Core", {"1550", "3100", "4000"}}, {"Multi-Core", {"1", "2", "3"}}});
    PerformanceResults4* window = open(0);

    EXPECT_EQ(window->windowTitle(), "Performance: iMac (Fixture, 2012)");
    EXPECT_EQ(window->ModelName->text(), "iMac (Fixture, 2012)");
    EXPECT_EQ(window->markerColor(), QColor(app::kPerformanceResultsMarker));
    EXPECT_EQ(window->contentSize(), QSize(400, 294));
    EXPECT_EQ(tops(window->speed), QList<int>({133, 183, 233}));
    EXPECT_EQ(tops(window->number), QList<int>({156, 206, 256}));
    ASSERT_EQ(window->bar.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(window->bar[k]->y(), 160 + 50 * int(k));
        EXPECT_EQ(window->capacitybar[k]->y(), 160 + 50 * int(k));
        EXPECT_EQ(window->bar[k]->fillColor(), QColor(55, 141, 252));
    }
    EXPECT_EQ(window->bar[0]->width(), 155);
    EXPECT_EQ(window->bar[2]->width(), 311);
    EXPECT_EQ(window->speed[1]->text(), "2.9 GHz");
    EXPECT_EQ(window->number[2]->text(), "4000");
    EXPECT_FALSE(window->SegmentedControl1->isSegmentEnabled(2));
}

TEST_F(PerformanceResultsTest, ConfigurationsWithoutAScoreOfTheTypeLeaveNoGap) {
    addModel("Mac", {"A", "B", "C"},
             {{"Single-Core", {"3100", "9", "2000"}}, {"Metal", {"50000", "-", "90000"}}});
    PerformanceResults4* window = open(0);
    EXPECT_EQ(window->contentSize().height(), 244);
    EXPECT_EQ(tops(window->speed), QList<int>({133, 183}));
    EXPECT_EQ(window->speed[1]->text(), "C");

    QTest::mouseClick(window->SegmentedControl1->findChildren<QWidget*>().at(2), Qt::LeftButton);
    EXPECT_EQ(App().prefs->root()->GetString("PerformanceScoresType"), "Metal");
    EXPECT_EQ(window->CoreType, "Metal");
    EXPECT_EQ(window->bar.size(), 2u);
    EXPECT_EQ(window->bar[1]->fillColor(), QColor(189, 97, 246));
}

TEST_F(PerformanceResultsTest, MetalIsKeptAsThePreferenceForTheNextModelWithGpuScores) {
    addModel("No GPU", {"A"}, {{"Single-Core", {"3100"}}});
    addModel("GPU", {"A"}, {{"Single-Core", {"3100"}}, {"Metal", {"100000"}}});
    App().prefs->root()->SetString("PerformanceScoresType", "Metal");

    PerformanceResults4* first = open(0);
    EXPECT_EQ(first->SegmentedControl1->selectedSegment(), 0);
    EXPECT_EQ(first->CoreType, "Single-Core");
    EXPECT_EQ(App().prefs->root()->GetString("PerformanceScoresType"), "Metal");
    first->close();

    PerformanceResults4* second = open(1);
    EXPECT_EQ(second->SegmentedControl1->selectedSegment(), 2);
    EXPECT_TRUE(second->SegmentedControl1->isSegmentEnabled(2));
}

TEST_F(PerformanceResultsTest, NoConfigurationsOrAnUnknownTypeShowNoRows) {
    addModel("Empty", {}, {{"Single-Core", {}}});
    addModel("Full", {"A"}, {{"Single-Core", {"3100"}}});
    PerformanceResults4* empty = open(0);
    EXPECT_TRUE(empty->speed.empty());
    EXPECT_EQ(empty->contentSize().height(), 194);
    empty->close();

    App().prefs->root()->SetString("PerformanceScoresType", "GPU");
    PerformanceResults4* unknown = open(1);
    EXPECT_EQ(unknown->SegmentedControl1->selectedSegment(), -1);
    EXPECT_TRUE(unknown->bar.empty());
}

TEST_F(PerformanceResultsTest, TheBenchmarksLinkOpensAndClosesTheWindowOfThatModel) {
    addModel("Twin", {"A"}, {{"Single-Core", {"3100"}}});
    addModel("Twin", {"A"}, {{"Single-Core", {"1550"}}});
    QPointer<PerformanceResults4> first = open(0);
    first->moveContentTo(320, 240);
    App().OpenPerformanceWindow("Twin", "iMacs", 1);
    ASSERT_EQ(kit::WindowList::windows().size(), 2);

    App().OpenPerformanceWindow("Twin", "iMacs", 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(kit::WindowList::windows().size(), 1);
    EXPECT_EQ(qobject_cast<PerformanceResults4*>(kit::WindowList::windows().at(0))->modelindex, 1);
    plistDict* place = App().prefs->root()->child("WindowLocations")->child("PerformanceScores");
    EXPECT_EQ(place->GetInteger("Top"), 240);
    EXPECT_EQ(place->GetInteger("Left"), 320);
    PerformanceResults4* reopened = open(0);
    EXPECT_EQ(reopened->modelindex, 0);
    EXPECT_EQ(reopened->contentGeometry().topLeft(), QPoint(320, 240));
}

TEST_F(PerformanceResultsTest, AnAppearanceChangeRecoloursTheTracks) {
    addModel("Mac", {"A", "B"}, {{"Single-Core", {"3100", "1550"}}});
    shell::setPreferencesDocument(App().prefs.get());
    const auto useAppearance = [](const char* style) {
        App().prefs->root()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
        App().Event_AppearanceChanged();
    };
    useAppearance("Light");
    PerformanceResults4* window = open(0);
    EXPECT_EQ(window->capacitybar[1]->fillColor(), QColor(210, 208, 205));

    useAppearance("Dark");
    EXPECT_EQ(window->capacitybar[0]->fillColor(), QColor(57, 52, 50));
    EXPECT_EQ(window->capacitybar[1]->borderColor(), QColor(57, 52, 50));
    EXPECT_EQ(window->bar[1]->fillColor(), QColor(55, 141, 252));

    useAppearance("System");
    shell::setPreferencesDocument(nullptr);
}

}  // namespace
}  // namespace test
