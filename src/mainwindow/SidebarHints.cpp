// The empty-state page: a hint about the selected sidebar row in place of an empty list.

#include <QPixmap>
#include <algorithm>
#include <optional>
#include <vector>

#include "kit/Fonts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/SidebarRow.h"
#include "mainwindow/VisualEffectView.h"
#include "platform/Folders.h"

using namespace sidebar;

namespace {

constexpr int kHintHeight = 100;
constexpr int kLongHintHeight = 125;
constexpr int kLogoSize = 256;
constexpr int kLogoAboveMiddle = 75;
constexpr int kHintBelowMiddle = 125;
constexpr int kHintTextSize = 26;
constexpr int kHintWidth = 350;
constexpr int kHintSideMargin = 10;

struct Hint {
    QString text;
    int height = kHintHeight;
};

const QString kUseViewOptions =
    QStringLiteral("Use \"View Options\" to change the models listed in this category");
const QString kNoModelsFound = QStringLiteral("No models found");

// The hint for a selected row of the category list; none for a row that shows an empty
// list as it is.
std::optional<Hint> categoryListHint(const kit::ListBox& list, int row) {
    const QString tag = RowTag(list, row);
    if (SameText(tag, kTagThisMac)) {
        return Hint{QStringLiteral("Your Macintosh model may not be included in this version of "
                                   "Vellotrix or its Model Identifier may not be known"),
                    kLongHintHeight};
    }
    if (SameText(tag, kTagTimelineYear)) {
        return Hint{QStringLiteral("No models introduced in ") + RowText(list, row)};
    }
    if (SameText(tag, kTagSmartCategory)) {
        if (SameText(RowText(list, row), kSmartCategoriesText)) {
            return Hint{QStringLiteral("Click the Add button to create a new Smart Category or "
                                       "use \"View Options\" to change the order of the list"),
                        kLongHintHeight};
        }
        return Hint{kNoModelsFound};
    }
    static const std::vector<QString> familyTags{kTagDesktops, kTagNotebooks, kTagDevices,
                                                 kTagServers,  kTagSoftware,  kTagPeripherals};
    for (const QString& family : familyTags) {
        if (SameText(tag, family)) {
            return Hint{kUseViewOptions};
        }
    }
    if (SameText(tag, kTagTimeline)) {
        return Hint{
            QStringLiteral("You can use Timeline to view models by their year of "
                           "introduction")};
    }
    if (SameText(tag, kTagHistory)) {
        return Hint{QStringLiteral("History shows models you recently viewed")};
    }
    if (SameText(tag, kTagCategory)) {
        return Hint{kNoModelsFound};
    }
    return std::nullopt;
}

Hint myModelsListHint(const QString& rowText) {
    if (SameText(rowText, QStringLiteral("My Models"))) {
        return Hint{QStringLiteral("Click the Add button to create a new entry in My Models")};
    }
    if (SameText(rowText, QStringLiteral("Categories"))) {
        return Hint{QStringLiteral("Select a category to view all My Models of this type")};
    }
    return Hint{kNoModelsFound};
}

struct HintLayout {
    QRect logo;   // in the canvas
    QPoint hint;  // from the canvas's origin
};

// The logo 75 px above the canvas's middle and the hint's middle 125 px below it. On a
// canvas too short for that the hint stays whole at the bottom, and the logo shrinks into
// the room above it.
HintLayout hintLayout(QSize canvas, QSize label) {
    const int width = canvas.width();
    const int height = canvas.height();
    HintLayout layout{QRect((width - kLogoSize) / 2, (height - kLogoSize) / 2 - kLogoAboveMiddle,
                            kLogoSize, kLogoSize),
                      QPoint(int((width - label.width()) / 2.0),
                             int((height - label.height()) / 2.0 + kHintBelowMiddle))};
    const int lowest = std::max(0, height - label.height());
    if (layout.hint.y() > lowest) {
        layout.hint.setY(lowest);
        const int side = std::clamp(lowest - 2 * kHintSideMargin, 0, kLogoSize);
        layout.logo = QRect((width - side) / 2, (lowest - side) / 2, side, side);
    }
    return layout;
}

const QPixmap& logoPicture() {
    static const QPixmap picture(platform::Folders::resources() +
                                 QStringLiteral("/Vellotrix_with_Background.png"));
    return picture;
}

}  // namespace

void MainWindow::DisplayHelperText() {
    const QString lastList = mainwindow::LastList();
    std::optional<Hint> hint;
    if (SameText(lastList, mainwindow::kCategoriesList)) {
        const int row = clist->selectedRow();
        if (row < 0 || mlist->rowCount() > 0) {
            return;
        }
        hint = categoryListHint(*clist, row);
    } else if (SameText(lastList, mainwindow::kMyModelsList)) {
        if (mmlist->selectedRow() < 0 || mlist->rowCount() > 0) {
            return;
        }
        hint = myModelsListHint(SelectedText(*mmlist));
    } else {
        return;
    }
    statusmessage->resize(statusmessage->width(), kHintHeight);
    if (!hint) {
        return;
    }
    ModelsPanel->setCurrentIndex(1);
    statusmessage->resize(statusmessage->width(), hint->height);
    statusmessage->setText(hint->text);
}

void MainWindow::DarkCanvas_Open() {
    auto* material = new VisualEffectView(VisualEffectView::Material::Dark,
                                          VisualEffectView::Blending::BehindWindow, DarkCanvas);
    material->lower();
}

void MainWindow::DarkCanvas_Paint(QPainter&) {}

void MainWindow::VellotrixLogo_Paint(QPainter& g) {
    const QSize canvas(g.device()->width(), g.device()->height());
    const int labelWidth = std::min(kHintWidth, canvas.width() - 2 * kHintSideMargin);
    if (statusmessage->width() != labelWidth) {
        statusmessage->resize(labelWidth, statusmessage->height());
    }
    const HintLayout layout = hintLayout(canvas, statusmessage->size());
    if (!logoPicture().isNull() && !layout.logo.isEmpty()) {
        g.drawPixmap(layout.logo, logoPicture());
    }
    const int pixels = kit::fittingPixelSize(statusmessage->font(), statusmessage->text(),
                                             statusmessage->size(), kHintTextSize);
    if (statusmessage->font().pixelSize() != pixels) {
        kit::setPixelSize(*statusmessage, pixels);
    }
    const QPoint hint = DarkCanvas->mapTo(this, QPoint(0, 0)) + layout.hint;
    const QPoint inParent = hint - statusmessage->parentWidget()->mapTo(this, QPoint(0, 0));
    if (statusmessage->pos() != inParent) {
        statusmessage->move(inParent);
    }
}
