#include "kit/ScriptedPrompts.h"

#include <QPrinter>

namespace kit {
namespace {

void failHard(const QString& message) {
    qFatal("%s", qPrintable(message));
}

bool offers(const std::vector<MenuItem>& items, const QString& identity) {
    for (const MenuItem& item : items) {
        if (!item.separator && (item.submenu.empty() ? item.chosenIdentity() == identity
                                                     : offers(item.submenu, identity))) {
            return true;
        }
    }
    return false;
}

AlertButton cancelOf(const Alert& alert) {
    return alert.hasCancel ? AlertButton::Cancel : AlertButton::Action;
}

}  // namespace

ScriptedPrompts::ScriptedPrompts(FailureHandler onFailure)
    : onFailure_(onFailure ? std::move(onFailure) : FailureHandler(failHard)),
      previous_(Prompts::install(this)) {}

ScriptedPrompts::~ScriptedPrompts() {
    Prompts::install(previous_);
    if (!answers_.empty()) {
        onFailure_(
            QStringLiteral("%1 scripted prompt answer(s) were never used").arg(answers_.size()));
    }
}

void ScriptedPrompts::answerAlert(AlertButton button) {
    answers_.emplace_back(button);
}

void ScriptedPrompts::answerOpenFile(const QString& path) {
    answers_.emplace_back(OpenAnswer{path});
}

void ScriptedPrompts::answerSaveFile(const QString& path) {
    answers_.emplace_back(SaveAnswer{path});
}

void ScriptedPrompts::answerMenu(const QString& itemIdentity) {
    answers_.emplace_back(MenuAnswer{itemIdentity});
}

void ScriptedPrompts::answerPrintPanel(const QString& pdfPath) {
    answers_.emplace_back(PrintAnswer{pdfPath});
}

template <typename Kind>
std::optional<Kind> ScriptedPrompts::next(const QString& prompt) {
    if (answers_.empty() || !std::holds_alternative<Kind>(answers_.front())) {
        onFailure_(QStringLiteral("unscripted prompt: %1").arg(prompt));
        return std::nullopt;
    }
    const Kind answer = std::get<Kind>(answers_.front());
    answers_.pop_front();
    return answer;
}

AlertButton ScriptedPrompts::alert(const Alert& alert) {
    alerts_.push_back(alert);
    const auto answer = next<AlertButton>(QStringLiteral("alert \"%1\"").arg(alert.message));
    return answer.value_or(cancelOf(alert));
}

QString ScriptedPrompts::openFile(const FilePanel& panel) {
    openPanels_.push_back(panel);
    const auto answer = next<OpenAnswer>(QStringLiteral("open panel \"%1\"").arg(panel.title));
    return answer ? answer->path : QString();
}

QString ScriptedPrompts::saveFile(const FilePanel& panel) {
    savePanels_.push_back(panel);
    const auto answer = next<SaveAnswer>(QStringLiteral("save panel \"%1\"").arg(panel.title));
    return answer ? answer->path : QString();
}

QString ScriptedPrompts::popUpMenu(const std::vector<MenuItem>& items) {
    menus_.push_back(items);
    const auto answer = next<MenuAnswer>(QStringLiteral("pop-up menu"));
    if (!answer || answer->itemIdentity.isEmpty()) {
        return {};
    }
    if (!offers(items, answer->itemIdentity)) {
        onFailure_(QStringLiteral("the pop-up menu has no item \"%1\"").arg(answer->itemIdentity));
        return {};
    }
    return answer->itemIdentity;
}

bool ScriptedPrompts::printPanel(QPrinter& printer, QWidget* sheetWindow) {
    printPanels_.push_back(sheetWindow);
    const auto answer = next<PrintAnswer>(QStringLiteral("print panel"));
    if (!answer || answer->pdfPath.isEmpty()) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer->pdfPath);
    return true;
}

}  // namespace kit
