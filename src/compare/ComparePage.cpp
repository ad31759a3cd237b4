// The comparison page: its links, the scripts after every load, find and printing.
#include <QPointer>
#include <QPrinter>

#include "compare/Compare.h"
#include "kit/Prompts.h"
#include "kit/SharedPrinter.h"
#include "shell/InterfaceMethods.h"
#include "shell/OpenAddress.h"
#include "store/CatalogLookups.h"

namespace {

const QString kModelLink = QStringLiteral("vltx://");

bool startsWith(const QString& text, const QString& prefix) {
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// The width of each model's column on a page of two, three or four models; empty for any
// other number.
QString columnWidth(int models) {
    switch (models) {
        case 2:
            return QStringLiteral("35%");
        case 3:
            return QStringLiteral("23%");
        case 4:
            return QStringLiteral("15%");
        default:
            return QString();
    }
}

}  // namespace

// Web links go to the browser and model links open the model; the page's own load goes
// ahead.
bool Compare::ModelView_CancelLoad(const QUrl& url) {
    const QString address = url.toString();
    if (startsWith(address, QStringLiteral("http://")) ||
        startsWith(address, QStringLiteral("https://"))) {
        shell::openWebAddress(url);
        return true;
    }
    if (startsWith(address, kModelLink)) {
        InfoWindowMethods::OpenModelByType(QStringLiteral("UUID"), address.mid(kModelLink.size()));
        return true;
    }
    return false;
}

// The models' title cells are the page's first data cells.
void Compare::ModelView_DocumentComplete() {
    const QString width = columnWidth(ShownModels);
    for (int i = 0; !width.isEmpty() && i < ShownModels; ++i) {
        ModelView->ExecuteJavaScript(
            QStringLiteral("document.getElementsByTagName('td')[%1].style.width = '%2';")
                .arg(i)
                .arg(width));
    }
    ModelView->ExecuteJavaScript(QStringLiteral("fitWords();"));
    ModelView->PreparePage(MVScrollPosition);
    InterfaceMethods::SetWebViewAccentColor(*ModelView);
    if (widenPending_) {
        widenPending_ = false;
        widenForWholeWords();
    }
}

// Only ever wider, within the screen: a window the person made narrower keeps its width
// while it shows the same models.
void Compare::widenForWholeWords() {
    ModelView->EvaluateJavaScript(
        QStringLiteral("wholeWordsWidth()"),
        [window = QPointer<Compare>(this)](const QVariant& width) {
            if (window && width.toInt() > window->ModelView->width()) {
                const int extra = width.toInt() - window->ModelView->width();
                window->resizeContentWithinScreen(window->contentSize() + QSize(extra, 0));
            }
        });
}

void Compare::PushButton1_Action() {
    MainToolbar->SearchField->setText(QString());
}

bool Compare::_FilePrint_Action() {
    PrintCompare();
    return true;
}

bool Compare::_FileFind_Action() {
    MainToolbar->SearchField->setFocus(Qt::ShortcutFocusReason);
    return true;
}

bool Compare::_FileFindNext_Action() {
    ModelView->FindStep(MainToolbar->SearchField->text(), true);
    return true;
}

bool Compare::_FileFindPrevious_Action() {
    ModelView->FindStep(MainToolbar->SearchField->text(), false);
    return true;
}

// The margins stay on the shared printer for later print jobs.
void Compare::PrintCompare() {
    if (ModelView == nullptr) {
        return;
    }
    QPrinter& printer = kit::sharedPrinter();
    printer.setPageMargins(QMarginsF(20, 30, 20, 30), QPageLayout::Point);
    if (kit::Prompts::current().printPanel(printer, this)) {
        ModelView->Print(&printer);
    }
}
