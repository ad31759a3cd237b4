#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "kit/Canvas.h"
#include "kit/DatePicker.h"
#include "kit/PopupMenu.h"
#include "kit/SegmentedControl.h"
#include "mymodelwindow/MyModelWindow.h"
#include "mymodelwindow/ScreenShareAddress.h"
#include "platform/DesktopServices.h"

namespace {

constexpr int kCommentsLimit = 4096;

// Keeps the text area within its limit, the cursor where the typing was.
void limitLength(QPlainTextEdit& area, int limit) {
    const QString text = area.toPlainText();
    if (text.size() <= limit) {
        return;
    }
    QTextCursor cursor = area.textCursor();
    const int position = std::min(cursor.position(), limit);
    area.setPlainText(text.left(limit));
    cursor = area.textCursor();
    cursor.setPosition(position);
    area.setTextCursor(cursor);
}

}  // namespace

// Every value the entry keeps marks the window changed, whoever set it.
void MyModelWindow::connectHandlers() {
    connectDatePickers();
    connectHeader();
    connect(desc, &QLineEdit::textChanged, this, &MyModelWindow::desc_TextChange);
    connect(ip, &QLineEdit::textChanged, this, &MyModelWindow::ip_TextChange);
    for (QLineEdit* field : {number, originalprice, currentprice, ip6, dns, enetid, enetid2, apid,
                             apid2, bluetooth, imei, contactmanual, ivtag}) {
        connect(field, &QLineEdit::textChanged, this, &MyModelWindow::mark);
    }
    for (kit::PopupMenu* menu : {conditionmenu, storageMenu, memoryMenu, ColorSelection,
                                 modelNumberMenu, watchSizeMenu, sourceMenu}) {
        connect(menu, &kit::PopupMenu::SelectionChanged, this, &MyModelWindow::mark);
    }
    for (QCheckBox* box : {HasBox, ModelArchivedCheckbox}) {
        connect(box, &QCheckBox::toggled, this, &MyModelWindow::mark);
    }
    connect(CoverageIsRecurring, &QCheckBox::toggled, this,
            &MyModelWindow::CoverageIsRecurring_ValueChanged);
    connect(comments, &QPlainTextEdit::textChanged, this, [this] {
        limitLength(*comments, kCommentsLimit);
        mark();
    });
    connect(ScreenSharing, &QPushButton::clicked, this, &MyModelWindow::ScreenSharing_Action);
    connect(saveButton, &QPushButton::clicked, this, &MyModelWindow::saveButton_Pressed);
    connect(revertButton, &QPushButton::clicked, this, &MyModelWindow::revertButton_Pressed);
    connect(MacControl, &kit::SegmentedControl::Action, this, &MyModelWindow::MacControl_Action);
    connect(SmallLabelCanvas, &kit::Canvas::Paint, this, &MyModelWindow::SmallLabelCanvas_Paint);
}

void MyModelWindow::desc_TextChange() {
    mark();
    setWindowTitle(desc->text());
}

void MyModelWindow::ip_TextChange() {
    mark();
    ScreenSharing->setEnabled(!ip->text().isEmpty());
}

// Only an address or a host name goes to the screen-sharing client.
void MyModelWindow::ScreenSharing_Action() {
    const QUrl address = editor::ScreenShareAddress(ip->text());
    if (!address.isEmpty()) {
        platform::DesktopServices::openUrl(address);
    }
}

void MyModelWindow::CoverageIsRecurring_ValueChanged() {
    mark();
    WarrantyEndPickerNS->setEnabled(!CoverageIsRecurring->isChecked());
}
