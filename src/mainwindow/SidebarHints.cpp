// The empty-state page: a hint about the selected sidebar row in place of an empty list.

#include <QFont>
#include <QPixmap>
#include <optional>
#include <vector>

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
    const int width = g.device()->width();
    const int height = g.device()->height();
    const QRect logo((width - kLogoSize) / 2, (height - kLogoSize) / 2 - kLogoAboveMiddle,
                     kLogoSize, kLogoSize);
    if (!logoPicture().isNull()) {
        g.drawPixmap(logo, logoPicture());
    }
    QFont font = statusmessage->font();
    if (font.pointSize() != kHintTextSize) {
        font.setPointSize(kHintTextSize);
        statusmessage->setFont(font);
    }
    const QPoint canvas = DarkCanvas->mapTo(this, QPoint(0, 0));
    const QPoint hint(
        int(canvas.x() + (width - statusmessage->width()) / 2.0),
        int(canvas.y() + (height - statusmessage->height()) / 2.0 + kHintBelowMiddle));
    const QPoint inParent = hint - statusmessage->parentWidget()->mapTo(this, QPoint(0, 0));
    if (statusmessage->pos() != inParent) {
        statusmessage->move(inParent);
    }
}
