#include "shell/StandardEditCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <optional>

#include "shell/MenuBar.h"
#include "shell/MenuItem.h"
#include "store/plistText.h"

namespace {

bool clipboardHasText() {
    return !QApplication::clipboard()->text().isEmpty();
}

class LineEditCommands : public StandardEditCommands {
  public:
    explicit LineEditCommands(QLineEdit* field) : field_(field) {}

  protected:
    bool canDo(Command command) const override {
        const bool selected = field_->hasSelectedText();
        const bool editable = !field_->isReadOnly();
        const bool secret = field_->echoMode() != QLineEdit::Normal;
        switch (command) {
            case Command::Undo:
                return editable && field_->isUndoAvailable();
            case Command::Redo:
                return editable && field_->isRedoAvailable();
            case Command::Cut:
                return selected && editable && !secret;
            case Command::Copy:
                return selected && !secret;
            case Command::Paste:
                return editable && clipboardHasText();
            case Command::Clear:
                return selected && editable;
            case Command::SelectAll:
                return true;
        }
        return false;
    }

    void perform(Command command) override {
        switch (command) {
            case Command::Undo:
                field_->undo();
                break;
            case Command::Redo:
                field_->redo();
                break;
            case Command::Cut:
                field_->cut();
                break;
            case Command::Copy:
                field_->copy();
                break;
            case Command::Paste:
                field_->paste();
                break;
            case Command::Clear:
                field_->del();
                break;
            case Command::SelectAll:
                field_->selectAll();
                break;
        }
    }

  private:
    QPointer<QLineEdit> field_;
};

// QTextEdit and QPlainTextEdit share these operations without a common base.
template <typename Area>
class TextAreaCommands : public StandardEditCommands {
  public:
    explicit TextAreaCommands(Area* area) : area_(area) {}

  protected:
    bool canDo(Command command) const override {
        const bool selected = area_->textCursor().hasSelection();
        const bool editable = !area_->isReadOnly();
        switch (command) {
            case Command::Undo:
                return editable && area_->document()->isUndoAvailable();
            case Command::Redo:
                return editable && area_->document()->isRedoAvailable();
            case Command::Cut:
            case Command::Clear:
                return selected && editable;
            case Command::Copy:
                return selected;
            case Command::Paste:
                return editable && area_->canPaste();
            case Command::SelectAll:
                return !area_->document()->isEmpty();
        }
        return false;
    }

    void perform(Command command) override {
        switch (command) {
            case Command::Undo:
                area_->undo();
                break;
            case Command::Redo:
                area_->redo();
                break;
            case Command::Cut:
                area_->cut();
                break;
            case Command::Copy:
                area_->copy();
                break;
            case Command::Paste:
                area_->paste();
                break;
            case Command::Clear:
                area_->textCursor().removeSelectedText();
                break;
            case Command::SelectAll:
                area_->selectAll();
                break;
        }
    }

  private:
    QPointer<Area> area_;
};

// The web engine answers the standard keys in the widget that holds the focus.
class HTMLViewCommands : public StandardEditCommands {
  public:
    explicit HTMLViewCommands(QWidget* view) : view_(view) {}

  protected:
    // A page keeps no typing of its own to undo.
    bool canDo(Command command) const override {
        return command != Command::Undo && command != Command::Redo;
    }

    void perform(Command command) override {
        QWidget* target = view_->focusWidget() != nullptr ? view_->focusWidget() : view_.data();
        const QKeyCombination keys = standardKeys(command);
        QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
        QKeyEvent release(QEvent::KeyRelease, keys.key(), keys.keyboardModifiers());
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }

  private:
    static QKeyCombination standardKeys(Command command) {
        switch (command) {
            case Command::Undo:
                return QKeySequence(QKeySequence::Undo)[0];
            case Command::Redo:
                return QKeySequence(QKeySequence::Redo)[0];
            case Command::Cut:
                return QKeySequence(QKeySequence::Cut)[0];
            case Command::Copy:
                return QKeySequence(QKeySequence::Copy)[0];
            case Command::Paste:
                return QKeySequence(QKeySequence::Paste)[0];
            case Command::Clear:
                return QKeyCombination(Qt::Key_Delete);
            case Command::SelectAll:
                break;
        }
        return QKeySequence(QKeySequence::SelectAll)[0];
    }

    QPointer<QWidget> view_;
};

struct NamedCommand {
    const char* itemName;
    StandardEditCommands::Command command;
};

constexpr NamedCommand namedCommands[] = {
    {"EditUndo", StandardEditCommands::Command::Undo},
    {"EditRedo", StandardEditCommands::Command::Redo},
    {"EditCut", StandardEditCommands::Command::Cut},
    {"EditCopy", StandardEditCommands::Command::Copy},
    {"EditPaste", StandardEditCommands::Command::Paste},
    {"EditClear", StandardEditCommands::Command::Clear},
    {"EditSelectAll", StandardEditCommands::Command::SelectAll}};

std::optional<StandardEditCommands::Command> commandNamed(const QString& itemName) {
    for (const NamedCommand& named : namedCommands) {
        if (plistText::EqualsIgnoringCase(itemName, QLatin1String(named.itemName))) {
            return named.command;
        }
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<StandardEditCommands> StandardEditCommands::forControl(QWidget* control) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        return std::make_unique<LineEditCommands>(field);
    }
    if (auto* area = qobject_cast<QTextEdit*>(control)) {
        return std::make_unique<TextAreaCommands<QTextEdit>>(area);
    }
    if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
        return std::make_unique<TextAreaCommands<QPlainTextEdit>>(area);
    }
    if (control != nullptr && control->inherits("QWebEngineView")) {
        return std::make_unique<HTMLViewCommands>(control);
    }
    return nullptr;
}

bool StandardEditCommands::hasMenuHandler(const QString& itemName) const {
    return commandNamed(itemName).has_value();
}

bool StandardEditCommands::handleMenu(const QString& itemName, int) {
    const std::optional<Command> command = commandNamed(itemName);
    if (!command || !canDo(*command)) {
        return false;
    }
    perform(*command);
    return true;
}

void StandardEditCommands::enableMenuItems(MenuBar& bar) {
    for (const NamedCommand& named : namedCommands) {
        MenuItem* item = bar.findItem(QLatin1String(named.itemName));
        if (item != nullptr && canDo(named.command)) {
            item->setEnabled(true);
        }
    }
}
