#include "modelwindow/UndoEditField.h"

#include <QKeyEvent>
#include <QTextBlock>

#include "shell/MenuBar.h"
#include "store/VXError.h"

namespace {

const QString kTextChange = QStringLiteral("Text change");

// Shortcuts the menu bar answers while the field has the focus.
bool isMenuShortcut(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.matches(QKeySequence::Paste);
}

}  // namespace

UndoEditField::UndoEditField(QWidget* parent) : QPlainTextEdit(parent) {
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &UndoEditField::Event_TextChange);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &UndoEditField::Event_SelChange);
    connect(this, &QPlainTextEdit::selectionChanged, this, &UndoEditField::Event_SelChange);
    menuHandlers_.add(QStringLiteral("EditUndo"), [this] { return _EditUndo_Action(); });
    menuHandlers_.add(QStringLiteral("EditRedo"), [this] { return _EditRedo_Action(); });
    menuHandlers_.add(QStringLiteral("EditPaste"), [this] { return _EditPaste_Action(); });
    menuHandlers_.onEnableMenuItems([this](MenuBar& bar) { Event_EnableMenuItems(bar); });
}

void UndoEditField::StartUndoRecording() {
    mIsSetup = true;
    mBackedUpText = toPlainText();
    mPreviousText = mBackedUpText;
    mStartNewRecording = true;
}

void UndoEditField::StopUndoRecording() {
    mIsSetup = false;
}

bool UndoEditField::_EditUndo_Action() {
    if (UndoEngine* history = engine()) {
        history->Undo();
    }
    return true;
}

bool UndoEditField::_EditRedo_Action() {
    if (UndoEngine* history = engine()) {
        history->Redo();
    }
    return true;
}

// The paste itself is the text area's.
bool UndoEditField::_EditPaste_Action() {
    doBackup(true);
    return false;
}

QVariant UndoEditField::Backup(const QVariant&) {
    QVariantMap snapshot;
    if (mUsePrevious) {
        mUsePrevious = false;
        snapshot[QStringLiteral("txt")] = mPreviousText;
        snapshot[QStringLiteral("pos")] = mPreviousSelStart;
        snapshot[QStringLiteral("len")] = mPreviousSelLength;
    } else {
        snapshot[QStringLiteral("txt")] = toPlainText();
        snapshot[QStringLiteral("pos")] = selectionStart();
        snapshot[QStringLiteral("len")] = selectionLength();
    }
    return snapshot;
}

void UndoEditField::Restore(const QVariant& snapshot) {
    const QVariantMap state = snapshot.toMap();
    if (snapshot.typeId() != QMetaType::QVariantMap || !state.contains(QStringLiteral("txt")) ||
        !state.contains(QStringLiteral("pos")) || !state.contains(QStringLiteral("len"))) {
        throw VXError(QStringLiteral("Not a text snapshot"));
    }
    mIgnoreEvents = true;
    setPlainText(state.value(QStringLiteral("txt")).toString());
    const int length = int(toPlainText().size());
    const int start = std::clamp(state.value(QStringLiteral("pos")).toInt(), 0, length);
    const int end = std::clamp(start + state.value(QStringLiteral("len")).toInt(), start, length);
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    mIgnoreEvents = false;
    mBackedUpText = toPlainText();
    mPreviousText = mBackedUpText;
    rememberSelection();
    mStartNewRecording = true;
}

void UndoEditField::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (!mIgnoreEvents) {
        doBackup(true);
    }
}

// The text area would take these shortcuts for its own undo and paste.
bool UndoEditField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        isMenuShortcut(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

// Every paste, also from the context menu or a drop, starts an entry of its own.
void UndoEditField::insertFromMimeData(const QMimeData* source) {
    doBackup(true);
    QPlainTextEdit::insertFromMimeData(source);
}

void UndoEditField::Event_TextChange() {
    if (mIgnoreEvents) {
        return;
    }
    keepWithinMaximum();
    doBackup(false);
}

// Qt may report an edit's selection change before its text change: the text step then
// runs first, so the edit's own caret move does not end the run.
void UndoEditField::Event_SelChange() {
    if (mIgnoreEvents || !mIsSetup) {
        return;
    }
    if (toPlainText() != mPreviousText) {
        Event_TextChange();
    }
    if (selectionStart() != mPreviousSelStart || selectionLength() != mPreviousSelLength) {
        doBackup(true);
    }
}

void UndoEditField::Event_EnableMenuItems(MenuBar& bar) {
    UndoEngine* history = engine();
    if (history == nullptr) {
        return;
    }
    if (MenuItem* undo = bar.findItem(QStringLiteral("EditUndo"))) {
        undo->setEnabled(history->CanUndo());
    }
    if (MenuItem* redo = bar.findItem(QStringLiteral("EditRedo"))) {
        redo->setEnabled(history->CanRedo());
    }
}

void UndoEditField::doBackup(bool newEntry) {
    UndoEngine* history = engine();
    if (!mIsSetup || history == nullptr) {
        return;
    }
    if (newEntry) {
        mStartNewRecording = true;
    } else {
        const QString text = toPlainText();
        if (text == mBackedUpText) {
            if (mChanged) {
                mChanged = false;
                history->Pop();
            }
        } else if (mStartNewRecording || !mChanged) {
            mStartNewRecording = false;
            mChanged = true;
            mUsePrevious = true;
            history->Backup(kTextChange, this);
            mBackedUpText = mPreviousText;
        }
        mPreviousText = text;
    }
    rememberSelection();
}

// Text beyond the maximum is cut from the end of what was just put in.
void UndoEditField::keepWithinMaximum() {
    const int excess = int(toPlainText().size()) - kMaximumLength;
    if (excess <= 0) {
        return;
    }
    mIgnoreEvents = true;
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    const int end = cursor.position();
    cursor.setPosition(std::max(0, end - excess), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    mIgnoreEvents = false;
}

void UndoEditField::rememberSelection() {
    mPreviousSelStart = selectionStart();
    mPreviousSelLength = selectionLength();
}

qint64 UndoEditField::selectionStart() const {
    return textCursor().selectionStart();
}

qint64 UndoEditField::selectionLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}
