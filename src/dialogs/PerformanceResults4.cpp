#include "dialogs/PerformanceResults4.h"

#include "app/Application.h"
#include "app/WindowKinds.h"
#include "dialogs/PerformanceLayout.h"
#include "kit/Fonts.h"
#include "platform/SystemInfo.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "shell/MenuItem.h"
#include "shell/SystemColors.h"
#include "store/plist.h"

namespace {

constexpr int kWidth = 400;
const QString kWindowKey = QStringLiteral("PerformanceScores");
const QString kScoresType = QStringLiteral("PerformanceScoresType");
const kit::Locks kTopLeft = kit::Locks(kit::Lock::Left) | kit::Lock::Top;

const char* const kProviderNote =
    "Benchmark results come from Geekbench 6 by Primate Labs. Each result is the average of "
    "the benchmark runs that users have submitted for this model. Higher scores are better.";

QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, bool selectable) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    return label;
}

// A child of the record's PerformanceResults, or nullptr when it has none.
plistDict* results(plistDict* record, const QString& child) {
    const QString key = QStringLiteral("PerformanceResults");
    if (record == nullptr || !record->Exists(key) || !record->child(key)->Exists(child)) {
        return nullptr;
    }
    return record->child(key)->child(child);
}

qint64 catalogMaximum(const QString& coreType) {
    plist* catalog = App().database.get();
    if (catalog == nullptr || !catalog->root()->Exists(QStringLiteral("VellotrixData"))) {
        return 0;
    }
    plistDict* scores = catalog->root()
                            ->child(QStringLiteral("VellotrixData"))
                            ->child(QStringLiteral("PerformanceScores"));
    const QString key = QStringLiteral("GB6MaximumScore") + coreType;
    return scores->Exists(key) ? scores->GetInteger(key) : 0;
}

template <typename Control>
void deleteAll(std::vector<Control*>& controls) {
    for (Control* control : controls) {
        delete control;
    }
    controls.clear();
}

}  // namespace

PerformanceResults4::PerformanceResults4() {
    setWindowTitle(QStringLiteral("Performance Scores"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setMarkerColor(QColor(app::kPerformanceResultsMarker));
    const QSize content(kWidth, performance::kFirstRowWindowHeight);
    resizeContent(content.width(), content.height());
    setContentSizeLimits(content, content);

    DividerCanvas = new kit::Canvas(this);
    DividerCanvas->setFocusPolicy(Qt::NoFocus);
    place(DividerCanvas, QRect(0, 0, kWidth, 128), kTopLeft);
    SegmentedControl1 = new kit::SegmentedControl(DividerCanvas);
    SegmentedControl1->setTrackingMode(kit::SegmentedControl::TrackingMode::SelectOne);
    SegmentedControl1->setSegmentCount(3);
    const QStringList titles = {QStringLiteral("Single-Core"), QStringLiteral("Multi-Core"),
                                QStringLiteral("Metal")};
    for (int segment = 0; segment < 3; ++segment) {
        SegmentedControl1->setSegmentLabel(segment, titles[segment]);
        SegmentedControl1->setSegmentWidth(segment, 88);
    }
    SegmentedControl1->setGeometry(68, 95, 265, 24);
    SegmentedControl1_Open();
    ModelName = makeLabel(this, QStringLiteral("Performance Results Model Name"),
                          kit::pixelFont(13, true), true);
    place(ModelName, QRect(13, 10, 367, 20), kTopLeft);
    about1 = makeLabel(this, QString::fromUtf8(kProviderNote), kit::pixelFont(11), false);
    about1->setWordWrap(true);
    about1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(about1, QRect(13, 38, 374, 44), kTopLeft);

    connect(DividerCanvas, &kit::Canvas::Paint, this, &PerformanceResults4::DividerCanvas_Paint);
    connect(SegmentedControl1, &kit::SegmentedControl::Action, this,
            &PerformanceResults4::SegmentedControl1_Action);
    connect(this, &kit::Window::Activate, this, &PerformanceResults4::Event_Activate);
    connect(this, &kit::Window::Close, this, &PerformanceResults4::Event_Close);
    connect(this, &kit::Window::FrameSettled, this,
            [this] { App().StoreWindowLocation(kWindowKey, *this); });
    AddMenuHandlers();
    Event_Open();
}

void PerformanceResults4::AddMenuHandlers() {
    menuHandlers_.add(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    menuHandlers_.onEnableMenuItems([](MenuBar& menus) {
        if (MenuItem* item = menus.findItem(QStringLiteral("FileClose"))) {
            item->setEnabled(true);
        }
    });
}

void PerformanceResults4::capacitybar_Open(kit::RectangleShape* track) {
    track->setBorderColor(InterfaceMethods::PerformanceCapacityBorder);
    track->setFillColor(InterfaceMethods::PerformanceCapacityFill);
}

void PerformanceResults4::SegmentedControl1_Open() {
    SegmentedControl1->adjustSize();
    const int left = (kWidth - SegmentedControl1->width()) / 2;
    SegmentedControl1->move(left, SegmentedControl1->y());
    DividerWidth = left;
    DividerIndent = left + SegmentedControl1->width();
}

void PerformanceResults4::DividerCanvas_Paint(QPainter& g) {
    const QColor color =
        shell::isDarkAppearance() ? InfoWindowMethods::BorderDark : InfoWindowMethods::BorderLight;
    const performance::DividerPieces pieces = performance::Divider(
        DividerWidth, DividerIndent, platform::SystemInfo::osVersionAtLeast(26));
    g.setRenderHint(QPainter::Antialiasing, false);
    g.fillRect(pieces.left, color);
    g.fillRect(pieces.right, color);
}

void PerformanceResults4::Event_Open() {
    const qint64 top = App().CheckWindowLocation(kWindowKey, QStringLiteral("Top"), 200);
    const qint64 left = App().CheckWindowLocation(kWindowKey, QStringLiteral("Left"), 200);
    moveContentTo(int(left), int(top));
}

void PerformanceResults4::Event_Close() {
    App().StoreWindowLocation(kWindowKey, *this);
}

void PerformanceResults4::Event_Activate() {
    DividerCanvas->update();
}

bool PerformanceResults4::_FileClose_Action() {
    close();
    return true;
}

plistDict* PerformanceResults4::record() const {
    plist* catalog = App().database.get();
    if (catalog == nullptr || !catalog->root()->Exists(category)) {
        return nullptr;
    }
    return catalog->root()->child(category)->index(modelindex);
}

// Only the configurations whose bar is at least a pixel wide get a row; without any, the
// window shows no row at all.
void PerformanceResults4::LoadPerformanceResults() {
    removeRows();
    plistDict* model = record();
    const QString name =
        model != nullptr ? model->GetString(QStringLiteral("ModelName")) : QString();
    ModelName->setText(performance::Heading(
        name, model != nullptr ? model->GetString(QStringLiteral("ModelShortName")) : QString()));
    plistDict* scores = results(model, QStringLiteral("Scores6"));
    const bool hasMetal = scores != nullptr && scores->Exists(QStringLiteral("Metal"));
    SegmentedControl1->setSegmentEnabled(2, hasMetal);
    setWindowTitle(QStringLiteral("Performance: ") + name);
    const std::optional<performance::ScoreType> type = performance::ScoreTypeFor(
        App().PreferencesGetString(kScoresType, QStringLiteral("SingleCore")), hasMetal);
    if (type) {
        SegmentedControl1->setSelectedSegment(type->segment);
        CoreType = type->coreType;
    } else {
        SegmentedControl1->setSelectedSegment(-1);
    }
    plistDict* speeds = results(model, QStringLiteral("ProcessorSpeeds"));
    if (speeds != nullptr && scores != nullptr && type) {
        const qint64 maximum = catalogMaximum(CoreType);
        plistDict* typeScores = scores->Exists(CoreType) ? scores->child(CoreType) : nullptr;
        for (qint64 i = 0; i < speeds->count(); ++i) {
            const QString key = QString::number(i);
            const QString score = typeScores != nullptr && typeScores->Exists(key)
                                      ? typeScores->GetString(key)
                                      : QString();
            const int width = performance::BarWidth(score, maximum);
            if (width >= 1) {
                addRow(speeds->GetString(key), score, width);
            }
        }
    }
    UpdateConditions();
}

void PerformanceResults4::addRow(const QString& caption, const QString& score, int barWidth) {
    auto* track = new kit::RectangleShape(this);
    track->setCornerSize(QSize(16, 16));
    capacitybar_Open(track);
    capacitybar.push_back(track);
    QLabel* configuration = makeLabel(this, caption, kit::pixelFont(11, true), true);
    speed.push_back(configuration);
    auto* filled = new kit::RectangleShape(this);
    filled->setBorderWidth(0);
    filled->setCornerSize(QSize(16, 16));
    bar.push_back(filled);
    number.push_back(makeLabel(this, score, kit::pixelFont(11, true), true));
    place(track, QRect(13, 158, performance::kTrackWidth, 16), kTopLeft);
    place(configuration, QRect(13, 133, 311, 20), kTopLeft);
    place(filled, QRect(13, 158, barWidth, 16), kTopLeft);
    place(number.back(), QRect(337, 156, 50, 20), kTopLeft);
    for (QWidget* control :
         std::initializer_list<QWidget*>{track, configuration, filled, number.back()}) {
        control->show();
    }
}

void PerformanceResults4::removeRows() {
    deleteAll(speed);
    deleteAll(bar);
    deleteAll(number);
    deleteAll(capacitybar);
}

void PerformanceResults4::UpdateConditions() {
    const QColor color = performance::BarColor(CoreType);
    for (std::size_t k = 0; k < bar.size(); ++k) {
        const performance::RowTops tops = performance::RowTopsAt(int(k));
        speed[k]->move(13, tops.speed);
        capacitybar[k]->move(13, tops.track);
        bar[k]->move(13, tops.track);
        number[k]->move(337, tops.score);
        bar[k]->setFillColor(color);
    }
    if (!bar.empty()) {
        const QSize content(kWidth, performance::WindowHeightFor(int(bar.size())));
        setContentSizeLimits(content, content);
        resizeContent(content.width(), content.height());
    }
    update();
}

void PerformanceResults4::SegmentedControl1_Action() {
    App().PreferencesSetString(
        kScoresType, performance::PreferenceForSegment(SegmentedControl1->selectedSegment()));
    LoadPerformanceResults();
}

void PerformanceResults4::RefreshColors() {
    for (kit::RectangleShape* track : capacitybar) {
        capacitybar_Open(track);
    }
}
