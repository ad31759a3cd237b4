#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "kit/Prompts.h"

namespace kit {

// Prompts answered from a script, for tests. It installs itself for its lifetime. Each
// prompt takes the next scripted answer, which must be of its kind, and is recorded.
// A prompt without a fitting answer, and answers left unused at the end, are reported
// to the failure handler (by default a fatal error); the prompt is then cancelled.
class ScriptedPrompts : public Prompts {
  public:
    using FailureHandler = std::function<void(const QString& message)>;

    explicit ScriptedPrompts(FailureHandler onFailure = {});
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    void answerAlert(AlertButton button);
    void answerOpenFile(const QString& path);
    void answerSaveFile(const QString& path);
    // The identity of the item to choose (its text when it has none); empty dismisses
    // the menu.
    void answerMenu(const QString& itemIdentity);
    // Prints into a PDF file at that path; an empty path cancels the panel.
    void answerPrintPanel(const QString& pdfPath);

    const std::vector<Alert>& alerts() const { return alerts_; }
    const std::vector<FilePanel>& openPanels() const { return openPanels_; }
    const std::vector<FilePanel>& savePanels() const { return savePanels_; }
    const std::vector<std::vector<MenuItem>>& menus() const { return menus_; }
    // The window each print panel was a sheet on (nullptr: none).
    const std::vector<QWidget*>& printPanels() const { return printPanels_; }
    int unusedAnswers() const { return int(answers_.size()); }

    AlertButton alert(const Alert& alert) override;
    QString openFile(const FilePanel& panel) override;
    QString saveFile(const FilePanel& panel) override;
    QString popUpMenu(const std::vector<MenuItem>& items) override;
    bool printPanel(QPrinter& printer, QWidget* sheetWindow) override;

  private:
    struct OpenAnswer {
        QString path;
    };
    struct SaveAnswer {
        QString path;
    };
    struct MenuAnswer {
        QString itemIdentity;
    };
    struct PrintAnswer {
        QString pdfPath;
    };
    using Answer = std::variant<AlertButton, OpenAnswer, SaveAnswer, MenuAnswer, PrintAnswer>;

    template <typename Kind>
    std::optional<Kind> next(const QString& prompt);

    FailureHandler onFailure_;
    Prompts* previous_;
    std::deque<Answer> answers_;
    std::vector<Alert> alerts_;
    std::vector<FilePanel> openPanels_;
    std::vector<FilePanel> savePanels_;
    std::vector<std::vector<MenuItem>> menus_;
    std::vector<QWidget*> printPanels_;
};

}  // namespace kit
