#include "smartcategories/SmartCategory.h"

#include <QGroupBox>
#include <QPointer>

#include "app/Application.h"
#include "kit/Fonts.h"
#include "kit/PopupMenu.h"
#include "kit/SearchField.h"
#include "platform/SystemInfo.h"
#include "shell/MenuBar.h"
#include "smartcategories/AlternatingListbox.h"
#include "smartcategories/SCConditionsListbox.h"

namespace {

constexpr int kWidth = 627;
constexpr int kDesignHeight = 472;
constexpr int kNameLimit = 75;
const QString kDefaultName = QStringLiteral("untitled smart category");
const QString kEditSelectAll = QStringLiteral("EditSelectAll");

QPointer<SmartCategory>& openEditor() {
    static QPointer<SmartCategory> editor;
    return editor;
}

QLabel* makeLabel(QWidget* window, const QString& text, int pixels, bool bold = false) {
    auto* label = new QLabel(text, window);
    label->setFont(kit::pixelFont(pixels, bold));
    return label;
}

// The desktop's font may be wider than the one the layout was drawn for: the label's text
// then gets smaller until it fits its place.
void fitText(QLabel* label) {
    kit::setPixelSize(*label, kit::fittingPixelSize(label->font(), label->text(), label->size(),
                                                    label->font().pixelSize()));
}

QPushButton* makeButton(QWidget* window, const QString& caption) {
    auto* button = new QPushButton(caption, window);
    button->setFont(kit::pixelFont(13));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

SmartCategory* SmartCategory::Instance() {
    if (!openEditor()) {
        auto* editor = new SmartCategory;
        openEditor() = editor;
        editor->name_Open();
        editor->mc_Open();
        editor->attributelist_Open();
        editor->Event_Open();
    }
    return openEditor();
}

SmartCategory* SmartCategory::ExistingInstance() {
    return openEditor();
}

void SmartCategory::OpenNew(QWidget* window) {
    SmartCategory* editor = Instance();
    editor->AddNew = true;
    editor->ShowAsSheet(window);
}

// A load that finds no such Smart Category closes the editor: then nothing is shown.
void SmartCategory::OpenExisting(const QString& identifier, QWidget* window) {
    QPointer<SmartCategory> editor = Instance();
    editor->LoadExisting(identifier);
    if (editor && editor == ExistingInstance()) {
        editor->ShowAsSheet(window);
    }
}

void SmartCategory::ShowAsSheet(QWidget* window) {
    if (window != nullptr && parentWidget() != window) {
        setParent(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowModality(Qt::WindowModal);
        setMenuBandShown(false);
        // A sheet drops from below the window's menu and toolbar band.
        const auto* below = qobject_cast<kit::Window*>(window);
        const QRect over = below != nullptr ? below->contentGeometry() : window->geometry();
        moveContentTo(over.left() + (over.width() - width()) / 2, over.top());
    }
    show();
    raise();
    activateWindow();
}

SmartCategory::SmartCategory() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    resizeContent(kWidth, kDesignHeight);
    setContentSizeLimits(QSize(kWidth, kDesignHeight), QSize(kWidth, kDesignHeight));
    conditions_ = new QWidget;
    setScrollingPage(conditions_, QRect(0, ConditionGeometry::ViewTop, kWidth,
                                        kDesignHeight - ConditionGeometry::ViewTop -
                                            ConditionGeometry::ViewBottomMargin));
    buildDesign();
    connect(this, &kit::Window::Moved, this, &SmartCategory::Event_Moved);
    connect(this, &kit::Window::Close, this, [this] {
        if (openEditor() == this) {
            openEditor() = nullptr;
        }
    });
    AddMenuHandlers();
}

void SmartCategory::buildDesign() {
    const kit::Locks topLeft = kit::Locks(kit::Lock::Left) | kit::Lock::Top;
    const kit::Locks bottomLeft = kit::Locks(kit::Lock::Left) | kit::Lock::Bottom;

    GroupBox1 = new QGroupBox(conditions_);
    GroupBox1->setFont(kit::pixelFont(13));
    place(GroupBox1, QRect(20, 344, 587, ConditionGeometry::GroupBoxHeight(1)), topLeft);
    newConditionRow();

    name = new QLineEdit(kDefaultName, this);
    name->setMaxLength(kNameLimit);
    name->setFont(kit::pixelFont(13));
    place(name, QRect(167, 22, 440, 22), topLeft);

    attributelist = new AlternatingListbox(2, this);
    attributelist->setTextSize(11);
    attributelist->setDefaultRowHeight(20);
    attributelist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    attributelist->onDragRow(
        [this](int row, QMimeData& drag) { return attributelist_DragRow(row, drag); });
    place(attributelist, QRect(20, 94, 587, 200), topLeft);

    StaticText1 = makeLabel(this, QStringLiteral("Smart Category Name:"), 13);
    place(StaticText1, QRect(20, 22, 145, 22), topLeft);
    fitText(StaticText1);

    PushButton1 = makeButton(this, QStringLiteral("OK"));
    PushButton1->setDefault(true);
    place(PushButton1, QRect(538, 430, 69, 22), bottomLeft);
    setDefaultButton(PushButton1);
    PushButton2 = makeButton(this, QStringLiteral("Cancel"));
    place(PushButton2, QRect(457, 430, 69, 22), bottomLeft);
    setCancelButton(PushButton2);
    connect(PushButton1, &QPushButton::clicked, this, &SmartCategory::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &SmartCategory::PushButton2_Action);

    buildMatchSentence();

    StaticText6 = makeLabel(
        this, QStringLiteral("Drag a specification from the list to the conditions box below."), 13,
        true);
    place(StaticText6, QRect(20, 58, 425, 20), topLeft);
    fitText(StaticText6);

    SearchField1 = new kit::SearchField(this);
    SearchField1->setMaximumRecents(0);
    place(SearchField1, QRect(446, 57, 161, 24), topLeft);
    connect(SearchField1, &kit::SearchField::Action, this, &SmartCategory::SearchField1_Action);
}

// "Contains models which match [any] of the following conditions:", the menu standing in
// the blanks of the sentence.
void SmartCategory::buildMatchSentence() {
    const kit::Locks topLeft = kit::Locks(kit::Lock::Left) | kit::Lock::Top;
    StaticText5 = makeLabel(this,
                            QStringLiteral("Contains models which match") + QString(28, ' ') +
                                QStringLiteral("of the following conditions:"),
                            13);
    place(StaticText5, QRect(20, 307, 473, 23), topLeft);
    fitText(StaticText5);
    mc = new kit::PopupMenu(this);
    mc->setFont(kit::pixelFont(13));
    place(mc, QRect(204, 308, 80, 20), topLeft);
}

void SmartCategory::name_Open() {
    name->selectAll();
}

// Systems whose minor version is 9 or less draw the sentence wider: the menu moves right.
void SmartCategory::mc_Open() {
    if (platform::SystemInfo::osVersion().minorVersion() <= 9) {
        mc->move(mc->x() + 10, mc->y());
        lockLayout().apply();
    }
    mc->AddRow(QStringLiteral("any"));
    mc->AddRow(QStringLiteral("all"));
    mc->SetSelectedRowIndex(0);
}

void SmartCategory::Event_Open() {
    UpdateSegmentedControls(ConditionCount() - 1);
    updateRemoveSegment();
    LoadSpecificationList();
    updateTabOrder();
    name->setFocus();
}

void SmartCategory::Event_Moved() {
    const bool retina = App().CurrentDisplayRetina(this);
    attributelist->UseRetinaGraphics = retina;
    attributelist->viewport()->update();
    for (const auto& row : rows_) {
        row->attributestring->UseRetinaGraphics = retina;
        row->attributestring->viewport()->update();
    }
}

void SmartCategory::AddMenuHandlers() {
    menuHandlers_.add(kEditSelectAll, [this] { return _EditSelectAll_Action(); });
    menuHandlers_.onEnableMenuItems([](MenuBar& bar) {
        if (MenuItem* item = bar.findItem(kEditSelectAll)) {
            item->setEnabled(true);
        }
    });
}

// Selects the name wherever the focus is, and leaves the command unhandled.
bool SmartCategory::_EditSelectAll_Action() {
    name->selectAll();
    return false;
}

void SmartCategory::PushButton1_Action() {
    SaveCategory();
}

void SmartCategory::PushButton2_Action() {
    close();
}

void SmartCategory::updateTabOrder() {
    std::vector<QWidget*> order = {name, attributelist, mc};
    for (const auto& row : rows_) {
        const auto controls = row->controls();
        order.insert(order.end(), controls.begin(), controls.end());
    }
    order.insert(order.end(), {PushButton2, PushButton1, SearchField1});
    for (size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}
