#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "kit/Canvas.h"
#include "kit/PagePanel.h"
#include "kit/Timer.h"
#include "kit/Window.h"
#include "shell/MenuHandlers.h"

class QFrame;
class plistDict;

// An answer button; DefaultIndex is the element number, within the entry's Answers, of
// the answer it shows.
class VXQuestionButton : public QRadioButton {
    Q_OBJECT

  public:
    using QRadioButton::QRadioButton;
    qint64 DefaultIndex = 0;
};

// The quiz: fifteen questions drawn from the catalog's trivia table (page 0), a three-second
// pause with a countdown after each answer, then the score (page 1). One window at most.
class TriviaWindow : public kit::Window {
    Q_OBJECT

  public:
    static constexpr int kAnswerSlots = 4;

    // The open trivia window, or a new one whose game has started (not yet shown).
    static TriviaWindow* Instance();
    // The open trivia window, or none.
    static TriviaWindow* ExistingInstance();

    // Controls, in creation order.
    kit::PagePanel* PagePanel1;
    kit::Canvas* questionicon;
    QLabel* question;
    QLabel* QuestionCount;
    std::array<kit::Canvas*, kAnswerSlots> ResultCanvas{};
    kit::Canvas* ScoreCanvas;
    QLabel* QuestionCount1;
    std::array<VXQuestionButton*, kAnswerSlots> QuestionButton{};
    QFrame* Separator1;
    kit::Canvas* CountdownCanvas;
    kit::Canvas* ScoreResultCanvas;
    QFrame* Separator2;
    QPushButton* PushButton4;
    QPushButton* PushButton1;
    QLabel* DetailedScore;
    QPushButton* NextButton;
    kit::Timer* NextQuestionTimer;
    kit::Timer* NextQuestionDelayTimer;

    // The question on screen: its element number in the trivia table and its position in
    // the game's draw.
    qint64 TriviaQuestionCurrent = 0;
    qint64 TriviaQuestionIndex = 0;
    QImage ModelIcon;
    std::array<QImage, kAnswerSlots> TriviaAnswerResult;
    double mCurrentValue = 3;
    double mMaxValue = 3;

    void InitializeTrivia();
    void RandomizeQuestions();
    void LoadTriviaEntry();
    void LoadQuestions();
    void ResetAnswers();
    void ProcessAnswer();
    QImage CheckAnswer(qint64 answerIndex);
    void LoadScorePicture(qint64 score);
    void NextQuestion();
    void LoadScoreSheet();

    void Event_Open();
    void Event_Close();
    void QuestionButton_Action();
    void CountdownCanvas_MouseDown();
    void NextButton_Action();
    void NextQuestionDelayTimer_Action();
    void NextQuestionTimer_Action();
    void PushButton4_Action();
    void PushButton1_Action();
    bool _FileClose_Action();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TriviaWindow();
    void buildQuestionPage(QWidget* page);
    void buildScorePage(QWidget* page);
    void connectControls();
    void AddMenuHandlers();
    void showPage(int page);
    plistDict* currentEntry() const;
    void stopTimers();

    MenuHandlers menuHandlers_{this};
};
