#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/WindowKinds.h"
#include "kit/Canvas.h"
#include "kit/DatePicker.h"
#include "kit/Fonts.h"
#include "kit/PagePanel.h"
#include "kit/PopupMenu.h"
#include "kit/SegmentedControl.h"
#include "kit/WordWrapLabel.h"
#include "mymodelwindow/MyModelWindow.h"
#include "shell/VXContentPanel2.h"

namespace {

constexpr int kSmallFontSize = 11;
// Wide enough for the longest date a picker shows, "September 30, 2026".
constexpr int kDatePickerWidth = 154;

QLabel* caption(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* textField(QWidget* parent, int maxLength) {
    auto* field = new QLineEdit(parent);
    if (maxLength > 0) {
        field->setMaxLength(maxLength);
    }
    return field;
}

kit::PopupMenu* popupMenu(QWidget* parent) {
    auto* menu = new kit::PopupMenu(parent);
    menu->setEnabled(false);
    return menu;
}

VXContentPanel2* roundedPanel(QWidget* parent, const QColor& fill, const QColor& border) {
    auto* panel = new VXContentPanel2(parent);
    panel->setCorner(12, 12);
    panel->setBorderThickness(1);
    panel->setFillColor(fill);
    panel->setBorderColor(border);
    return panel;
}

// The Tab key moves through the controls in this order.
void setFocusChain(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

}  // namespace

QRect MyModelWindow::windowRect(const QWidget* control) const {
    const QPoint origin = control->parentWidget()->mapTo(content, QPoint(0, 0));
    return control->geometry().translated(origin);
}

void MyModelWindow::setWindowRect(QWidget* control, const QRect& rect) const {
    const QPoint origin = control->parentWidget()->mapTo(content, QPoint(0, 0));
    control->setGeometry(rect.translated(-origin));
}

void MyModelWindow::buildForm() {
    auto* canvas = new kit::Canvas;
    canvas->resize(515, 600);
    content = canvas;
    setScrollingPage(content);
    connect(canvas, &kit::Canvas::Paint, this, [this](QPainter& g) { paintDivider(g); });

    currentprice = textField(content, 10);
    MacControl = new kit::SegmentedControl(content);
    setWindowRect(MacControl, QRect(113, 189, 290, 24));
    revertButton = new QPushButton(QStringLiteral("Revert to Last Save"), content);
    setWindowRect(revertButton, QRect(20, 558, 150, 22));
    revertButton->setEnabled(false);
    PagePanel1 = new kit::PagePanel(4, content);
    setWindowRect(PagePanel1, QRect(0, 216, 515, 332));
    buildGeneralPage();
    buildNetworkPage();
    buildTrackingPage();
    buildPurchasePage();
    saveButton = new QPushButton(QStringLiteral("Save Changes"), content);
    setWindowRect(saveButton, QRect(375, 558, 120, 22));
    saveButton->setEnabled(false);
    buildHeader();
    buildCarriers();
    buildOptionRows();

    MacControl->setTrackingMode(kit::SegmentedControl::TrackingMode::SelectOne);
    const QStringList titles{QStringLiteral("General"), QStringLiteral("Purchase"),
                             QStringLiteral("Network"), QStringLiteral("Tracking")};
    MacControl->setSegmentCount(int(titles.size()));
    for (int segment = 0; segment < titles.size(); ++segment) {
        MacControl->setSegmentLabel(segment, titles[segment]);
        MacControl->setSegmentWidth(segment, 72);
    }
    MacControl->setSelectedSegment(-1);
    PagePanel1->setCurrentIndex(0);
    MacControl_Open();
    connectHandlers();
}

void MyModelWindow::buildHeader() {
    notespanel1 = roundedPanel(content, QColor(242, 243, 243), QColor(152, 152, 157));
    setWindowRect(notespanel1, QRect(20, 20, 475, 150));
    icon = new kit::Canvas(notespanel1);
    icon->setFocusPolicy(Qt::NoFocus);
    setWindowRect(icon, QRect(32, 34, 64, 64));
    connect(icon, &kit::Canvas::Paint, this, [this](QPainter& g) { icon_Paint(g); });
    kind = new kit::WordWrapLabel(notespanel1);
    kind->setWordWrap(true);
    kind->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWindowRect(kind, QRect(108, 75, 290, 30));
    changeButton = new QPushButton(QStringLiteral("Change"), notespanel1);
    setWindowRect(changeButton, QRect(404, 75, 70, 22));
    desc = textField(notespanel1, 50);
    kit::setPixelSize(*desc, 14);
    setWindowRect(desc, QRect(108, 39, 365, 25));
    detailOverview = new QLabel(QStringLiteral("--"), notespanel1);
    detailOverview->setWordWrap(true);
    detailOverview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    detailOverview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detailOverview->setToolTip(
        QStringLiteral("The model's date introduced, model identifier, and maximum OS."));
    kit::setPixelSize(*detailOverview, kSmallFontSize);
    setWindowRect(detailOverview, QRect(40, 125, 435, 40));
    Separator1 = new QFrame(notespanel1);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    setWindowRect(Separator1, QRect(32, 102, 451, 20));
}

void MyModelWindow::buildGeneralPage() {
    notespanel = roundedPanel(PagePanel1->page(0), Qt::white, Qt::black);
    setWindowRect(notespanel, QRect(20, 230, 475, 309));
    Label3 = caption(notespanel, QStringLiteral("Color Label:"));
    setWindowRect(Label3, QRect(65, 250, 150, 20));
    SmallLabelCanvas = new kit::Canvas(notespanel);
    SmallLabelCanvas->setFocusPolicy(Qt::NoFocus);
    setWindowRect(SmallLabelCanvas, QRect(223, 253, 16, 16));
    labelName = new QLabel(QStringLiteral("LabelName"), notespanel);
    labelName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWindowRect(labelName, QRect(247, 250, 224, 20));
}

void MyModelWindow::buildNetworkPage() {
    notespanel2 = roundedPanel(PagePanel1->page(2), Qt::white, Qt::black);
    setWindowRect(notespanel2, QRect(20, 230, 475, 309));
    struct Row {
        QLineEdit** field;
        int captionLeft;
        int top;
        int captionWidth;
        const char* text;
    };
    const Row rows[] = {
        {&ip, 41, 250, 130, "IPv4 Address:"},
        {&ip6, 41, 280, 130, "IPv6 Address:"},
        {&dns, 41, 310, 130, "Hostname:"},
        {&enetid, 33, 340, 138, "Ethernet Address:"},
        {&enetid2, 33, 370, 138, "Ethernet Address 2:"},
        {&apid, 41, 400, 130, "Wi-Fi Address:"},
        {&apid2, 41, 430, 130, "Wi-Fi Address 2:"},
        {&bluetooth, 33, 460, 138, "Bluetooth Address:"},
        {&imei, 33, 490, 138, "IMEI:"},
    };
    for (const Row& row : rows) {
        QLabel* label = caption(notespanel2, QString::fromUtf8(row.text));
        setWindowRect(label, QRect(row.captionLeft, row.top, row.captionWidth, 20));
        *row.field = textField(notespanel2, 50);
        const int width = row.field == &ip ? 185 : 294;
        setWindowRect(*row.field, QRect(179, row.top, width, 22));
    }
    ScreenSharing = new QPushButton(QStringLiteral("Share Screen"), notespanel2);
    ScreenSharing->setToolTip(
        QStringLiteral("Use Screen Sharing to access and control computers on your network"));
    ScreenSharing->setEnabled(false);
    setWindowRect(ScreenSharing, QRect(380, 250, 95, 20));
    setFocusChain({ip, ip6, ScreenSharing, dns, enetid, enetid2, apid, apid2, bluetooth, imei});
}

void MyModelWindow::buildTrackingPage() {
    notespanel21 = roundedPanel(PagePanel1->page(3), Qt::white, Qt::black);
    setWindowRect(notespanel21, QRect(20, 230, 475, 309));
    setWindowRect(caption(notespanel21, QStringLiteral("Comments:")), QRect(55, 310, 125, 19));
    comments = new QPlainTextEdit(notespanel21);
    comments->setTabChangesFocus(true);
    comments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comments->setFrameShape(QFrame::StyledPanel);
    setWindowRect(comments, QRect(188, 310, 285, 208));
    setWindowRect(caption(notespanel21, QStringLiteral("Inventory Label:")),
                  QRect(55, 280, 125, 20));
    ivtag = textField(notespanel21, 50);
    setWindowRect(ivtag, QRect(188, 280, 285, 22));
    setWindowRect(caption(notespanel21, QStringLiteral("Contact:")), QRect(55, 250, 125, 20));
    contactmanual = textField(notespanel21, 50);
    setWindowRect(contactmanual, QRect(188, 250, 285, 22));
    setFocusChain({comments, ivtag, contactmanual});
}

void MyModelWindow::buildPurchasePage() {
    notespanel22 = roundedPanel(PagePanel1->page(1), Qt::white, Qt::black);
    setWindowRect(notespanel22, QRect(20, 230, 475, 309));
    PurchaseDatePickerNS = new kit::DatePicker(notespanel22);
    PurchaseDatePickerNS->setEnabled(false);
    PurchaseDatePickerNS->setUnsetText(kNotSet);
    PurchaseDatePickerNS->setUnset(true);
    setWindowRect(PurchaseDatePickerNS, QRect(223, 310, kDatePickerWidth, 22));
    setWindowRect(caption(notespanel22, QStringLiteral("Purchase Date:")), QRect(65, 310, 150, 20));
    setWindowRect(caption(notespanel22, QStringLiteral("Coverage End Date:")),
                  QRect(65, 340, 150, 20));
    WarrantyEndPickerNS = new kit::DatePicker(notespanel22);
    WarrantyEndPickerNS->setEnabled(false);
    WarrantyEndPickerNS->setUnsetText(kNotSet);
    WarrantyEndPickerNS->setUnset(true);
    setWindowRect(WarrantyEndPickerNS, QRect(223, 340, kDatePickerWidth, 22));
    CoverageIsRecurring = new QCheckBox(QStringLiteral("Recurring"), notespanel22);
    CoverageIsRecurring->setToolTip(QStringLiteral("Coverage plan automatically renews"));
    setWindowRect(CoverageIsRecurring, QRect(385, 340, 88, 20));
    DateFormatError = new QLabel(
        QStringLiteral("Previous dates were not recognized using your settings from Language "
                       "and Region. Please update."),
        notespanel22);
    DateFormatError->setWordWrap(true);
    DateFormatError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kit::setPixelSize(*DateFormatError, kSmallFontSize);
    DateFormatError->hide();
    setWindowRect(DateFormatError, QRect(40, 374, 435, 108));
    originalprice = textField(notespanel22, 25);
    setWindowRect(originalprice, QRect(223, 250, 250, 22));
    setWindowRect(caption(notespanel22, QStringLiteral("Price:")), QRect(65, 250, 150, 20));
    sourceMenu = popupMenu(notespanel22);
    setWindowRect(sourceMenu, QRect(223, 280, 180, 20));
    setWindowRect(caption(notespanel22, QStringLiteral("Source:")), QRect(65, 280, 150, 20));
    setFocusChain({PurchaseDatePickerNS, WarrantyEndPickerNS, CoverageIsRecurring, originalprice,
                   sourceMenu});
}

void MyModelWindow::buildCarriers() {
    currentprice->setReadOnly(true);
    currentprice->setFocusPolicy(Qt::NoFocus);
    kit::setPixelSize(*currentprice, kSmallFontSize);
    setWindowRect(currentprice, QRect(132, -73, 100, 19));
    ModelArchivedCheckbox = new QCheckBox(QStringLiteral("Is Archived"), content);
    setWindowRect(ModelArchivedCheckbox, QRect(20, -74, 193, 20));
    ModelArchivedCheckbox->hide();
}

// The rows wait beyond the window's right edge until RefreshControlPlacement puts them on
// the General page.
void MyModelWindow::buildOptionRows() {
    struct Row {
        kit::PopupMenu** menu;
        QLabel** label;
        const char* text;
        int top;
    };
    const Row rows[] = {
        {&conditionmenu, &conditionmenuLabel, "Condition:", 489},
        {&storageMenu, &storageMenuLabel, "Storage:", 459},
        {&memoryMenu, &memoryMenuLabel, "Memory:", 430},
        {&ColorSelection, &ColorSelectionLabel, "Color:", 400},
    };
    for (const Row& row : rows) {
        *row.menu = popupMenu(content);
        setWindowRect(*row.menu, QRect(702, row.top, 180, 20));
        *row.label = caption(content, QString::fromUtf8(row.text));
        const int width = row.label == &memoryMenuLabel ? 146 : 150;
        setWindowRect(*row.label, QRect(544, row.top, width, 20));
    }
    number = textField(content, 0);
    setWindowRect(number, QRect(702, 370, 250, 22));
    numberLabel = caption(content, QStringLiteral("Serial Number:"));
    setWindowRect(numberLabel, QRect(544, 370, 150, 20));
    modelNumberMenu = popupMenu(content);
    setWindowRect(modelNumberMenu, QRect(702, 340, 180, 20));
    modelNumberMenuLabel = caption(content, QStringLiteral("Model Number:"));
    setWindowRect(modelNumberMenuLabel, QRect(544, 340, 150, 20));
    watchSizeMenu = popupMenu(content);
    setWindowRect(watchSizeMenu, QRect(702, 310, 180, 20));
    watchSizeMenuLabel = caption(content, QStringLiteral("Size:"));
    setWindowRect(watchSizeMenuLabel, QRect(544, 310, 150, 20));
    HasBox = new QCheckBox(QStringLiteral("Original Packaging"), content);
    setWindowRect(HasBox, QRect(702, 519, 174, 20));
}

void MyModelWindow::MacControl_Open() {
    for (int segment = 0; segment < 3; ++segment) {
        MacControl->setSegmentWidth(segment, 80);
    }
    MacControl->adjustSize();
    const QRect placed = windowRect(MacControl);
    const int left = (515 - placed.width()) / 2;
    setWindowRect(MacControl, QRect(left, 189, placed.width(), placed.height()));
    DividerWidth = left;
    DividerIndent = left + placed.width();
}

void MyModelWindow::icon_Paint(QPainter& g) const {
    if (!ModelIcon.isNull()) {
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawPixmap(icon->rect(), ModelIcon);
    }
}
