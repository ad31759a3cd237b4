#include <QPointer>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "TriviaFixture.h"
#include "app/Application.h"
#include "app/WindowKinds.h"
#include "shell/QtPrinters.h"
#include "store/TriviaTable.h"
#include "store/plist.h"
#include "trivia/VXTrivia.h"

namespace test {
namespace {

using Mode = kit::Timer::Mode;

void reverseOrder(QList<qint64>& items) {
    std::reverse(items.begin(), items.end());
}

TEST_F(TriviaTest, AGameDrawsFifteenDistinctQuestionsAndCountsThemThroughToTheScore) {
    addEntries(20);
    VXTrivia::setShuffleForTesting({});
    TriviaWindow* window = openTrivia();

    const QList<qint64> drawn = VXTrivia::VXTriviaQuestions;
    EXPECT_EQ(drawn.size(), 15);
    EXPECT_EQ(QSet<qint64>(drawn.begin(), drawn.end()).size(), 15);
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](qint64 n) { return n >= 0 && n < 20; }));
    EXPECT_EQ(window->markerColor(), QColor(app::kTriviaWindowMarker));
    for (int n = 1; n <= 15; ++n) {
        ASSERT_EQ(window->PagePanel1->currentIndex(), 0);
        EXPECT_EQ(window->QuestionCount->text(), QStringLiteral("Question %1 of 15").arg(n));
        EXPECT_EQ(window->TriviaQuestionCurrent, drawn[n - 1]);
        answerSlot(rightSlot());
        pressReturn();
    }

    EXPECT_EQ(window->PagePanel1->currentIndex(), 1);
    EXPECT_EQ(window->DetailedScore->text(), "You got 15 out of 15 questions correct");
}

TEST_F(TriviaTest, MarksFollowTheAnswersDefaultIndexWhateverSlotItLandsIn) {
    addEntries(16, 4, 0);
    VXTrivia::setShuffleForTesting(reverseOrder);
    TriviaWindow* window = openTrivia();
    ASSERT_EQ(window->QuestionButton[3]->DefaultIndex, 0);
    EXPECT_EQ(window->QuestionButton[3]->text(),
              window->question->text().replace("Question", "Answer") + ".0");

    answerSlot(3);
    EXPECT_EQ(VXTrivia::VXTScoreCorrect, 1);
    EXPECT_FALSE(window->TriviaAnswerResult[3].isNull());
    EXPECT_EQ(window->TriviaAnswerResult[3].cacheKey(), VXTrivia::VXTGreenAnswer.cacheKey());
    for (int k : {0, 1, 2}) {
        EXPECT_TRUE(window->TriviaAnswerResult[k].isNull()) << k;
        EXPECT_FALSE(window->QuestionButton[k]->isEnabled()) << k;
    }
    answerSlot(0);  // disabled during the pause
    EXPECT_EQ(VXTrivia::VXTScoreCorrect, 1);

    pressReturn();
    const qint64 badgeBefore = VXTrivia::VXTScoreCurrent.cacheKey();
    answerSlot(1);
    EXPECT_EQ(VXTrivia::VXTScoreCorrect, 1);
    EXPECT_EQ(window->TriviaAnswerResult[1].cacheKey(), VXTrivia::VXTRedAnswer.cacheKey());
    EXPECT_EQ(window->TriviaAnswerResult[3].cacheKey(), VXTrivia::VXTGreenAnswer.cacheKey());
    EXPECT_TRUE(window->TriviaAnswerResult[0].isNull());
    EXPECT_TRUE(window->TriviaAnswerResult[2].isNull());
    EXPECT_NE(VXTrivia::VXTScoreCurrent.cacheKey(), badgeBefore);  // rebuilt, same number
}

TEST_F(TriviaTest, ThePauseCountsDownAndAClickOrReturnEndsItForGood) {
    addEntries(15);
    TriviaWindow* window = openTrivia();
    EXPECT_FALSE(window->NextButton->isEnabled());
    pressReturn();  // nothing answered yet
    EXPECT_EQ(window->TriviaQuestionIndex, 0);

    answerSlot(2);
    EXPECT_TRUE(window->CountdownCanvas->isVisible());
    EXPECT_EQ(window->NextQuestionDelayTimer->mode(), Mode::Multiple);
    EXPECT_EQ(window->NextQuestionDelayTimer->period(), 1000);
    EXPECT_EQ(window->NextQuestionTimer->mode(), Mode::Single);
    EXPECT_EQ(window->NextQuestionTimer->period(), 3000);
    std::vector<double> shown{window->mCurrentValue};
    for (int second = 0; second < 3; ++second) {
        window->NextQuestionDelayTimer_Action();
        shown.push_back(window->mCurrentValue);
    }
    EXPECT_EQ(shown, (std::vector<double>{3, 2, 1, 1}));
    EXPECT_EQ(window->NextQuestionDelayTimer->mode(), Mode::Off);

    QTest::mouseClick(window->CountdownCanvas, Qt::LeftButton);
    EXPECT_EQ(window->TriviaQuestionIndex, 1);
    EXPECT_FALSE(window->CountdownCanvas->isVisible());
    EXPECT_EQ(window->mCurrentValue, 3);
    EXPECT_EQ(window->NextQuestionTimer->mode(), Mode::Off);
    EXPECT_FALSE(window->NextButton->isEnabled());

    answerSlot(0);
    pressReturn();
    EXPECT_EQ(window->TriviaQuestionIndex, 2);
    QTest::qWait(50);
    EXPECT_EQ(window->NextQuestionTimer->mode(), Mode::Off);
    EXPECT_EQ(window->TriviaQuestionIndex, 2);
}

TEST_F(TriviaTest, TheQuestionTimerGoesOnToTheNextQuestion) {
    addEntries(15);
    TriviaWindow* window = openTrivia();
    answerSlot(0);
    window->NextQuestionTimer->setPeriod(10);
    QTRY_COMPARE_WITH_TIMEOUT(window->TriviaQuestionIndex, 1, 2000);
    EXPECT_EQ(window->QuestionCount->text(), "Question 2 of 15");
}

TEST_F(TriviaTest, NoRightAnswerScoresZeroAndRestartBeginsANewGame) {
    addEntries(15, 4, 0);
    TriviaWindow* window = openTrivia();
    for (int n = 0; n < 15; ++n) {
        answerSlot(1);
        pressReturn();
    }
    EXPECT_EQ(window->DetailedScore->text(), "You got 0 out of 15 questions correct");

    QTest::mouseClick(window->PushButton1, Qt::LeftButton);

    EXPECT_EQ(window->PagePanel1->currentIndex(), 0);
    EXPECT_EQ(window->QuestionCount->text(), "Question 1 of 15");
    EXPECT_EQ(VXTrivia::VXTScoreCorrect, 0);
    EXPECT_EQ(VXTrivia::VXTriviaQuestions.size(), 15);
    EXPECT_TRUE(window->QuestionButton[0]->isEnabled());
}

TEST_F(TriviaTest, OnTheScorePageReturnPressesOk) {
    addEntries(1);
    QPointer<TriviaWindow> window = openTrivia();
    answerSlot(0);
    pressReturn();
    ASSERT_EQ(window->PagePanel1->currentIndex(), 1);

    pressReturn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(window.isNull());
}

TEST_F(TriviaTest, ClosingDuringThePauseStopsTheGameAndRemembersThePlace) {
    addEntries(15);
    TriviaWindow* window = openTrivia();
    window->moveContentTo(300, 200);
    answerSlot(0);
    QPointer<kit::Timer> timer = window->NextQuestionTimer;
    timer->setPeriod(10);

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(50);

    EXPECT_TRUE(timer.isNull());
    EXPECT_TRUE(VXTrivia::VXTriviaQuestions.isEmpty());
    EXPECT_EQ(VXTrivia::VXTScoreCorrect, 0);
    plistDict* place = prefsRoot()->child("WindowLocations")->child("TriviaWindow");
    EXPECT_EQ(place->GetInteger("Top"), 200);
    EXPECT_EQ(place->GetInteger("Left"), 300);

    TriviaWindow* reopened = openTrivia();
    EXPECT_EQ(reopened->contentGeometry().topLeft(), QPoint(300, 200));
    EXPECT_EQ(reopened->QuestionCount->text(), "Question 1 of 15");
}

TEST_F(TriviaTest, AFirstOpeningTakesTheCentredTopAndAPlaceOffEveryScreenFallsBack) {
    addEntries(15);
    TriviaWindow* window = openTrivia();
    // The window location service stores the first request's default for both edges.
    const int centredTop = (875 - 287) / 2;
    EXPECT_EQ(window->contentGeometry().topLeft(), QPoint(centredTop, centredTop));
    closeTrivia();

    plistDict* place = prefsRoot()->child("WindowLocations")->child("TriviaWindow");
    place->SetInteger("Top", 5000);
    place->SetInteger("Left", 5000);
    EXPECT_EQ(openTrivia()->contentGeometry().topLeft(), QPoint(50, 150));
}

TEST_F(TriviaTest, AnOpenWindowKeepsItsGameWhenAskedForAgain) {
    addEntries(15);
    TriviaWindow* window = openTrivia();
    answerSlot(0);
    pressReturn();

    EXPECT_EQ(TriviaWindow::Instance(), window);
    EXPECT_EQ(window->TriviaQuestionIndex, 1);
}

TEST_F(TriviaTest, ASmallTableGivesAShorterGame) {
    addEntries(3);
    TriviaWindow* window = openTrivia();
    EXPECT_EQ(window->QuestionCount->text(), "Question 1 of 3");
    for (int n = 0; n < 3; ++n) {
        answerSlot(rightSlot());
        pressReturn();
    }
    EXPECT_EQ(window->DetailedScore->text(), "You got 3 out of 3 questions correct");
}

TEST_F(TriviaTest, UnusedSlotsAreHiddenAndEntriesWithoutAShowableRightAnswerAreLeftOut) {
    addEntries(1, 3, 2);     // 0: three answers
    addEntries(1, 4, 4);     // 1: names no answer
    addEntries(1, 4, -1);    // 2: names no answer
    addEntries(1, 5, 0);     // 3: more answers than slots
    addEntries(1, 0, 0);     // 4: no answers
    trivia()->AppendDict();  // 5: nothing at all
    addEntries(1, 2, 1);     // 6: two answers
    EXPECT_EQ(InfoWindowMethods::PlayableTriviaEntries(App().database.get()),
              (QList<qint64>{0, 6}));

    TriviaWindow* window = openTrivia();
    EXPECT_EQ(window->QuestionCount->text(), "Question 1 of 2");
    EXPECT_FALSE(window->QuestionButton[3]->isVisible());
    EXPECT_FALSE(window->ResultCanvas[3]->isVisible());
    EXPECT_TRUE(window->QuestionButton[2]->isVisible());
    answerSlot(2);
    EXPECT_EQ(VXTrivia::VXTScoreCorrect, 1);
    pressReturn();
    EXPECT_FALSE(window->QuestionButton[2]->isVisible());
    EXPECT_EQ(window->QuestionButton[1]->text(), "Answer 6.1");
}

TEST_F(TriviaTest, QuestionPictures) {
    addEntries(2);
    trivia()->index(0)->SetString("ModelUUID", kNoSpecificModel.toLower());
    trivia()->index(1)->SetString("ModelUUID", "6A1F3C20-4B7E-4D2A-9C11-0E5F7A8B9C01");
    TriviaWindow* window = openTrivia();
    EXPECT_FALSE(window->ModelIcon.isNull());  // the grey question mark

    answerSlot(0);
    pressReturn();
    EXPECT_TRUE(window->ModelIcon.isNull());  // no search index, no icon file
}

// Counts the paints of a control.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(TriviaTest, FileTriviaShowsTheOneWindowAndAnAppearanceChangeRepaintsTheScoreRing) {
    addEntries(1);
    EXPECT_TRUE(App()._FileTrivia_Action());
    TriviaWindow* window = TriviaWindow::ExistingInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    answerSlot(0);
    EXPECT_TRUE(App()._FileTrivia_Action());
    EXPECT_EQ(TriviaWindow::ExistingInstance(), window);
    EXPECT_EQ(window->CountdownCanvas->isVisible(), true);  // the game goes on untouched

    pressReturn();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    PaintCounter counter;
    window->ScoreResultCanvas->installEventFilter(&counter);
    App().Event_AppearanceChanged();
    QTRY_VERIFY(counter.paints > 0);
}

TEST_F(TriviaTest, TheBadgeShowsTheScoreSymbol) {
    EXPECT_EQ(VXTrivia::ScoreSymbolName(0), "0.square.fill");
    EXPECT_EQ(VXTrivia::ScoreSymbolName(15), "15.square.fill");
    for (qint64 score : {0, 7, 15}) {
        EXPECT_FALSE(VXTrivia::ScorePicture(score).isNull()) << score;
    }
}

}  // namespace
}  // namespace test
