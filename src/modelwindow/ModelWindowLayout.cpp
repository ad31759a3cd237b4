// The model window's settings and its eighteen controls.
#include <QFont>
#include <QShortcut>

#include "app/WindowKinds.h"
#include "kit/WordWrapLabel.h"
#include "modelwindow/ModelWindow.h"
#include "platform/Symbols.h"

namespace {

using kit::Lock;
using kit::Locks;

constexpr Locks kLeftTop = Locks(Lock::Left) | Lock::Top;
constexpr Locks kLeftTopRight = kLeftTop | Lock::Right;
constexpr Locks kLeftTopBottom = kLeftTop | Lock::Bottom;
constexpr Locks kTopRight = Locks(Lock::Top) | Lock::Right;
constexpr Locks kLeftBottom = Locks(Lock::Left) | Lock::Bottom;

QFont systemFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFrame* makeSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* makeCaption(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(systemFont(13, true));
    return label;
}

}  // namespace

ModelWindow::ModelWindow() : menuHandlers_(this) {
    _Layout();
    _CreateControls0();
    connectHandlers();
}

void ModelWindow::_Layout() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint);
    resizeContent(kWidth, kMinimumHeight);
    setContentSizeLimits({kWidth, kMinimumHeight}, {kWidth, kMaximumHeight});
    setWindowTitle(QStringLiteral("Model Window"));
    setMarkerColor(QColor(app::kModelWindowMarker));
}

void ModelWindow::_CreateControls0() {
    RightSeparator = makeSeparator(this);
    place(RightSeparator, {600, 106, 50, 24}, kTopRight);
    createHeader();
    createPageArea();
    createNotesPanel();
    createSegmentBar();
    setTabOrder(ModelView, notes);
    setTabOrder(notes, rlist);
}

void ModelWindow::createHeader() {
    ModelHeroImageCanvas = new kit::Canvas(this);
    TextureCanvas = new kit::Canvas(this);
    for (kit::Canvas* canvas : {ModelHeroImageCanvas, TextureCanvas}) {
        canvas->setFocusPolicy(Qt::NoFocus);
        place(canvas, {-1, -1, 652, 95}, kLeftTop);
    }

    modelName = new kit::WordWrapLabel(QStringLiteral("ModelName"), TextureCanvas);
    modelName->setFont(systemFont(28, true));
    modelName->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    modelName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    modelName->setTextInteractionFlags(Qt::NoTextInteraction);
    place(modelName, {104, 13, 475, 68}, kLeftTopRight);

    icon = new kit::Canvas(TextureCanvas);
    icon->setFocusPolicy(Qt::NoFocus);
    icon->setMouseTracking(true);
    place(icon, {20, 15, 64, 64}, Lock::None);

    ColorLabelCanvas = new kit::Canvas(TextureCanvas);
    ColorLabelCanvas->setFocusPolicy(Qt::NoFocus);
    place(ColorLabelCanvas, {630, -1, 20, 96}, kLeftTop);

    MoviePlayer1 = ChimePlayer::create();
}

void ModelWindow::createPageArea() {
    ModelView = new VXModelViewer(this);
    ModelView->setEnabled(false);
    place(ModelView, {0, 134, 650, 262}, kLeftTopBottom);

    // The cancel button is never seen: it only gives the Escape key its action.
    PushButton1 = new QPushButton(QStringLiteral("Escape"), this);
    PushButton1->setFont(systemFont(13));
    PushButton1->setAutoDefault(false);
    place(PushButton1, {16, -54, 80, 20}, kLeftTop);
    PushButton1->hide();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, PushButton1, &QPushButton::click);
}

void ModelWindow::createNotesPanel() {
    notespanel = new VXContentPanel2(this);
    notespanel->setCorner(12, 12);
    notespanel->setBorderThickness(1);
    place(notespanel, {20, 152, 610, 224}, kLeftTopBottom);
    notespanel->hide();

    notes = new UndoEditField(notespanel);
    notes->setObjectName(QStringLiteral("notes"));
    notes->setFont(systemFont(11));
    notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(notes, {39, 195, 265, 122}, kLeftTopBottom);

    links = makeCaption(notespanel, QStringLiteral("Links"));
    place(links, {344, 162, 49, 20}, kLeftTop);

    rlist = new LinksList(notespanel);
    rlist->setObjectName(QStringLiteral("rlist"));
    place(rlist, {344, 195, 265, 120}, kLeftTopBottom);

    notesdivider = new QFrame(notespanel);
    notesdivider->setAutoFillBackground(true);
    place(notesdivider, {325, 153, 1, 222}, kLeftTopBottom);

    comments = makeCaption(notespanel, QStringLiteral("Comments"));
    place(comments, {39, 162, 87, 20}, kLeftTop);

    AddRemoveButtons1 = new kit::SegmentedControl(notespanel);
    AddRemoveButtons1->setFocusPolicy(Qt::NoFocus);
    AddRemoveButtons1->setTrackingMode(kit::SegmentedControl::TrackingMode::Momentary);
    AddRemoveButtons1->setSegmentCount(2);
    AddRemoveButtons1->setSegmentWidth(0, 25);
    AddRemoveButtons1->setSegmentWidth(1, 25);
    AddRemoveButtons1->setSegmentImage(
        0, platform::Symbols::icon(QStringLiteral("NSImageNameAddTemplate")), QSize(11, 11));
    AddRemoveButtons1->setSegmentImage(
        1, platform::Symbols::icon(QStringLiteral("NSImageNameRemoveTemplate")), QSize(11, 11));
    place(AddRemoveButtons1, {344, 326, 50, 24}, kLeftBottom);
}

void ModelWindow::createSegmentBar() {
    ModelSelectionControl = new kit::SegmentedControl(this);
    ModelSelectionControl->setFocusPolicy(Qt::NoFocus);
    ModelSelectionControl->setTrackingMode(kit::SegmentedControl::TrackingMode::SelectOne);
    ModelSelectionControl->setSegmentCount(2);
    ModelSelectionControl->setSegmentLabel(0, QStringLiteral("One"));
    ModelSelectionControl->setSegmentLabel(1, QStringLiteral("Two"));
    ModelSelectionControl->setSegmentWidth(0, 169);
    ModelSelectionControl->setSegmentWidth(1, 169);
    place(ModelSelectionControl, {156, 108, 339, 24}, kLeftTopRight);

    LeftSeparator = makeSeparator(this);
    place(LeftSeparator, {0, 106, 50, 24}, kLeftTop);
}
