#include "trivia/TriviaWindow.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QPointer>

#include "app/Application.h"
#include "app/WindowKinds.h"
#include "kit/Fonts.h"
#include "platform/Screens.h"
#include "platform/Symbols.h"
#include "shell/CatalogPictures.h"
#include "shell/MenuBar.h"
#include "shell/MenuItem.h"
#include "shell/NamedColors.h"
#include "store/TriviaTable.h"
#include "store/VXError.h"
#include "store/plist.h"
#include "store/plistText.h"
#include "trivia/TriviaRings.h"
#include "trivia/VXTrivia.h"

namespace {

constexpr int kWidth = 650;
constexpr int kHeight = 287;
const QString kWindowKey = QStringLiteral("TriviaWindow");
const QString kNoSpecificModel = QStringLiteral("9D04FDF5-2476-46DD-9F3A-240784EF482A");
constexpr std::array<int, TriviaWindow::kAnswerSlots> kButtonTops = {82, 114, 146, 179};
constexpr std::array<int, TriviaWindow::kAnswerSlots> kMarkTops = {90, 122, 154, 186};

QPointer<TriviaWindow>& openWindow() {
    static QPointer<TriviaWindow> window;
    return window;
}

QLabel* makeLabel(QWidget* parent, const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QFrame* makeSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

kit::Canvas* makeCanvas(QWidget* parent, const QRect& frame) {
    auto* canvas = new kit::Canvas(parent);
    canvas->setGeometry(frame);
    canvas->setFocusPolicy(Qt::NoFocus);
    return canvas;
}

void drawPicture(QPainter& g, const QImage& picture, int size) {
    if (!picture.isNull()) {
        g.drawImage(QRect(0, 0, size, size), picture);
    }
}

// The available size of the main screen; empty without a screen.
QSize mainScreenArea() {
    const std::vector<platform::Screen> screens = platform::Screens::attached();
    return screens.empty() ? QSize() : screens.front().available.size();
}

}  // namespace

TriviaWindow* TriviaWindow::Instance() {
    if (!openWindow()) {
        openWindow() = new TriviaWindow;
        openWindow()->Event_Open();
    }
    return openWindow();
}

TriviaWindow* TriviaWindow::ExistingInstance() {
    return openWindow();
}

TriviaWindow::TriviaWindow() {
    setWindowTitle(QStringLiteral("Trivia"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setMarkerColor(QColor(app::kTriviaWindowMarker));
    resizeContent(kWidth, kHeight);
    setContentSizeLimits(QSize(kWidth, kHeight), QSize(kWidth, kHeight));

    PagePanel1 = new kit::PagePanel(2, this);
    place(PagePanel1, QRect(0, 0, kWidth, kHeight), kit::Lock::Left | kit::Lock::Top);
    buildQuestionPage(PagePanel1->page(0));
    buildScorePage(PagePanel1->page(1));

    NextButton = new QPushButton(QStringLiteral("Next"), this);
    NextButton->setEnabled(false);
    place(NextButton, QRect(570, -82, 80, 22), kit::Lock::Left | kit::Lock::Top);
    NextQuestionTimer = new kit::Timer(3000, kit::Timer::Mode::Off, this);
    NextQuestionDelayTimer = new kit::Timer(1000, kit::Timer::Mode::Off, this);
    showPage(0);
    connectControls();
    AddMenuHandlers();
}

void TriviaWindow::buildQuestionPage(QWidget* page) {
    questionicon = makeCanvas(page, QRect(20, 20, 64, 64));
    question = makeLabel(page, QStringLiteral("What processor did the Macintosh Classic feature?"),
                         Qt::AlignLeft | Qt::AlignVCenter);
    question->setGeometry(108, 20, 515, 64);
    question->setWordWrap(true);
    question->setFont(kit::pixelFont(18, true));
    QuestionCount =
        makeLabel(page, QStringLiteral("Question Count"), Qt::AlignLeft | Qt::AlignVCenter);
    QuestionCount->setGeometry(20, 248, 188, 20);
    for (int k = 0; k < kAnswerSlots; ++k) {
        ResultCanvas[k] = makeCanvas(page, QRect(82, kMarkTops[k], 16, 16));
    }
    ScoreCanvas = makeCanvas(page, QRect(598, 243, 32, 32));
    QuestionCount1 = makeLabel(page, QStringLiteral("Score"), Qt::AlignRight | Qt::AlignVCenter);
    QuestionCount1->setGeometry(528, 248, 61, 20);
    auto* answers = new QButtonGroup(page);
    for (int k = 0; k < kAnswerSlots; ++k) {
        QuestionButton[k] = new VXQuestionButton(QStringLiteral("Untitled"), page);
        QuestionButton[k]->setGeometry(110, kButtonTops[k], 350, 32);
        answers->addButton(QuestionButton[k], k);
    }
    Separator1 = makeSeparator(page);
    Separator1->setGeometry(20, 223, 610, 20);
    CountdownCanvas = makeCanvas(page, QRect(494, 112, 64, 64));
    CountdownCanvas->hide();
}

void TriviaWindow::buildScorePage(QWidget* page) {
    ScoreResultCanvas = makeCanvas(page, QRect(238, 15, 175, 175));
    Separator2 = makeSeparator(page);
    Separator2->setGeometry(20, 223, 610, 20);
    PushButton4 = new QPushButton(QStringLiteral("OK"), page);
    PushButton4->setGeometry(550, 246, 80, 22);
    PushButton1 = new QPushButton(QStringLiteral("Restart"), page);
    PushButton1->setGeometry(458, 246, 80, 22);
    DetailedScore = makeLabel(page, QStringLiteral("Detailed Score Result"),
                              Qt::AlignHCenter | Qt::AlignVCenter);
    DetailedScore->setGeometry(0, 197, 650, 20);
}

void TriviaWindow::connectControls() {
    connect(questionicon, &kit::Canvas::Paint, this,
            [this](QPainter& g) { drawPicture(g, ModelIcon, 64); });
    for (int k = 0; k < kAnswerSlots; ++k) {
        connect(ResultCanvas[k], &kit::Canvas::Paint, this,
                [this, k](QPainter& g) { drawPicture(g, TriviaAnswerResult[k], 16); });
        connect(QuestionButton[k], &QRadioButton::clicked, this,
                &TriviaWindow::QuestionButton_Action);
    }
    connect(ScoreCanvas, &kit::Canvas::Paint, this,
            [](QPainter& g) { drawPicture(g, VXTrivia::VXTScoreCurrent, 32); });
    connect(CountdownCanvas, &kit::Canvas::Paint, this, [this](QPainter& g) {
        trivia::PaintCountdownRing(g, CountdownCanvas->size(), mCurrentValue, mMaxValue);
    });
    connect(ScoreResultCanvas, &kit::Canvas::Paint, this, [this](QPainter& g) {
        trivia::PaintScoreRing(g, ScoreResultCanvas->size(), VXTrivia::VXTScoreCorrect,
                               VXTrivia::VXTriviaQuestions.size());
    });
    CountdownCanvas->installEventFilter(this);
    connect(NextButton, &QPushButton::clicked, this, &TriviaWindow::NextButton_Action);
    connect(PushButton4, &QPushButton::clicked, this, &TriviaWindow::PushButton4_Action);
    connect(PushButton1, &QPushButton::clicked, this, &TriviaWindow::PushButton1_Action);
    connect(NextQuestionTimer, &kit::Timer::Action, this, &TriviaWindow::NextQuestionTimer_Action);
    connect(NextQuestionDelayTimer, &kit::Timer::Action, this,
            &TriviaWindow::NextQuestionDelayTimer_Action);
    connect(this, &kit::Window::Close, this, &TriviaWindow::Event_Close);
    connect(this, &kit::Window::FrameSettled, this,
            [this] { App().StoreWindowLocation(kWindowKey, *this); });
}

void TriviaWindow::AddMenuHandlers() {
    menuHandlers_.add(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    menuHandlers_.onEnableMenuItems([](MenuBar& bar) {
        if (MenuItem* item = bar.findItem(QStringLiteral("FileClose"))) {
            item->setEnabled(true);
        }
    });
}

bool TriviaWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CountdownCanvas && event->type() == QEvent::MouseButtonPress) {
        CountdownCanvas_MouseDown();
        return false;
    }
    return kit::Window::eventFilter(watched, event);
}

// Return goes on from the pause on the question page and presses OK on the score page.
void TriviaWindow::showPage(int page) {
    PagePanel1->setCurrentIndex(page);
    setDefaultButton(page == 0 ? NextButton : PushButton4);
}

plistDict* TriviaWindow::currentEntry() const {
    plistDict* table = InfoWindowMethods::TriviaTable(App().database.get());
    plistDict* entry = table != nullptr ? table->index(TriviaQuestionCurrent) : nullptr;
    if (entry == nullptr) {
        throw VXError(QStringLiteral("No trivia entry %1").arg(TriviaQuestionCurrent));
    }
    return entry;
}

void TriviaWindow::stopTimers() {
    NextQuestionDelayTimer->setMode(kit::Timer::Mode::Off);
    NextQuestionTimer->setMode(kit::Timer::Mode::Off);
}

void TriviaWindow::Event_Open() {
    const QSize screen = mainScreenArea();
    const qint64 top = App().CheckWindowLocation(kWindowKey, QStringLiteral("Top"),
                                                 (screen.height() - kHeight) / 2);
    const qint64 left = App().CheckWindowLocation(kWindowKey, QStringLiteral("Left"),
                                                  (screen.width() - kWidth) / 2);
    moveContentTo(int(left), int(top));
    VXTrivia::VXTLoadAnswerImages();
    InitializeTrivia();
}

void TriviaWindow::Event_Close() {
    VXTrivia::VXTriviaQuestions.clear();
    VXTrivia::VXTScoreCorrect = 0;
    stopTimers();
    App().StoreWindowLocation(kWindowKey, *this);
}

void TriviaWindow::InitializeTrivia() {
    ResetAnswers();
    VXTrivia::VXTriviaQuestions.clear();
    VXTrivia::VXTScoreCorrect = 0;
    LoadScorePicture(0);
    RandomizeQuestions();
    if (!VXTrivia::VXTriviaQuestions.isEmpty()) {
        LoadTriviaEntry();
    }
    showPage(0);
}

void TriviaWindow::RandomizeQuestions() {
    VXTrivia::VXTriviaQuestions.append(
        VXTrivia::DrawQuestions(InfoWindowMethods::PlayableTriviaEntries(App().database.get())));
    TriviaQuestionCurrent = VXTrivia::VXTriviaQuestions.value(0, 0);
    TriviaQuestionIndex = 0;
}

void TriviaWindow::LoadTriviaEntry() {
    LoadQuestions();
    QuestionCount->setText(
        VXTrivia::QuestionCountText(TriviaQuestionIndex, VXTrivia::VXTriviaQuestions.size()));
}

void TriviaWindow::LoadQuestions() {
    plistDict* entry = currentEntry();
    const QString uuid = entry->GetString(QStringLiteral("ModelUUID"));
    question->setText(entry->GetString(QStringLiteral("Question")));
    if (!plistText::EqualsIgnoringCase(uuid, kNoSpecificModel)) {
        QString icon;
        if (App().search) {
            icon = App()
                       .search->root()
                       ->child(QStringLiteral("Index"))
                       ->child(uuid)
                       ->GetString(QStringLiteral("AppleFileIcon"));
        }
        ModelIcon = InfoWindowMethods::IWLoadGraphics(QStringLiteral("Icon"), icon).toImage();
    } else {
        ModelIcon =
            platform::Symbols::image(QStringLiteral("questionmark.circle"), QSize(128, 128),
                                     shell::namedSystemColor(QStringLiteral("systemGrayColor")));
    }
    questionicon->repaint();
    plistDict* answers = entry->child(QStringLiteral("Answers"));
    QList<qint64> order;
    for (qint64 i = 0; i < std::min<qint64>(answers->count(), kAnswerSlots); ++i) {
        order.append(i);
    }
    VXTrivia::Shuffle(order);
    for (int slot = 0; slot < kAnswerSlots; ++slot) {
        const bool used = slot < order.size();
        QuestionButton[slot]->setVisible(used);
        ResultCanvas[slot]->setVisible(used);
        if (used) {
            QuestionButton[slot]->setText(answers->GetString(QString::number(order[slot])));
            QuestionButton[slot]->DefaultIndex = order[slot];
        }
    }
}

void TriviaWindow::ResetAnswers() {
    TriviaAnswerResult.fill(QImage());
    QuestionButton[0]->group()->setExclusive(false);
    for (int k = 0; k < kAnswerSlots; ++k) {
        ResultCanvas[k]->repaint();
        QuestionButton[k]->setChecked(false);
        QuestionButton[k]->setEnabled(true);
    }
    QuestionButton[0]->group()->setExclusive(true);
    NextButton->setEnabled(false);
}

void TriviaWindow::ProcessAnswer() {
    const qint64 right = currentEntry()->GetInteger(QStringLiteral("QuestionAnswer"));
    for (int k = 0; k < kAnswerSlots; ++k) {
        QuestionButton[k]->setEnabled(false);
        if (!QuestionButton[k]->isHidden() && QuestionButton[k]->DefaultIndex == right) {
            TriviaAnswerResult[k] = VXTrivia::VXTGreenAnswer;
            ResultCanvas[k]->repaint();
        }
    }
    for (int k = 0; k < kAnswerSlots; ++k) {
        if (!QuestionButton[k]->isChecked()) {
            continue;
        }
        TriviaAnswerResult[k] = CheckAnswer(QuestionButton[k]->DefaultIndex);
        ResultCanvas[k]->repaint();
        LoadScorePicture(VXTrivia::VXTScoreCorrect);
        ScoreCanvas->repaint();
        CountdownCanvas->show();
        NextQuestionDelayTimer->setMode(kit::Timer::Mode::Multiple);
        NextQuestionTimer->setMode(kit::Timer::Mode::Single);
        NextButton->setEnabled(true);
        return;
    }
    NextButton->setEnabled(false);
}

QImage TriviaWindow::CheckAnswer(qint64 answerIndex) {
    if (answerIndex == currentEntry()->GetInteger(QStringLiteral("QuestionAnswer"))) {
        ++VXTrivia::VXTScoreCorrect;
        return VXTrivia::VXTGreenAnswer;
    }
    return VXTrivia::VXTRedAnswer;
}

void TriviaWindow::LoadScorePicture(qint64 score) {
    VXTrivia::VXTScoreCurrent = VXTrivia::ScorePicture(score);
}

void TriviaWindow::NextQuestion() {
    CountdownCanvas->hide();
    NextQuestionDelayTimer->setMode(kit::Timer::Mode::Off);
    mCurrentValue = 3;
    if (TriviaQuestionIndex >= VXTrivia::VXTriviaQuestions.size() - 1) {
        LoadScoreSheet();
        showPage(1);
        return;
    }
    ResetAnswers();
    ++TriviaQuestionIndex;
    TriviaQuestionCurrent = VXTrivia::VXTriviaQuestions.at(TriviaQuestionIndex);
    LoadTriviaEntry();
}

void TriviaWindow::LoadScoreSheet() {
    DetailedScore->setText(
        VXTrivia::ScoreSentence(VXTrivia::VXTScoreCorrect, VXTrivia::VXTriviaQuestions.size()));
    ScoreResultCanvas->update();
}

void TriviaWindow::QuestionButton_Action() {
    ProcessAnswer();
}

void TriviaWindow::CountdownCanvas_MouseDown() {
    stopTimers();
    NextQuestion();
}

void TriviaWindow::NextButton_Action() {
    stopTimers();
    NextQuestion();
}

void TriviaWindow::NextQuestionDelayTimer_Action() {
    if (mCurrentValue > 1) {
        mCurrentValue -= 1;
        CountdownCanvas->update();
    } else {
        NextQuestionDelayTimer->setMode(kit::Timer::Mode::Off);
    }
}

void TriviaWindow::NextQuestionTimer_Action() {
    NextQuestion();
}

void TriviaWindow::PushButton4_Action() {
    close();
}

void TriviaWindow::PushButton1_Action() {
    InitializeTrivia();
}

bool TriviaWindow::_FileClose_Action() {
    close();
    return true;
}
