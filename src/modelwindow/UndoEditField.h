#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "modelwindow/UndoEngine.h"
#include "shell/MenuHandlers.h"

// A plain text area that records a run of typing as one "Text change" entry in the undo
// history its owner gives (Undoer). A run ends when the selection moves other than by the
// edit itself, on a paste, when the field loses the focus, and after every Undo or Redo;
// typing that brings the text back to what the newest entry restores drops that entry.
// Qt's own undo is off, so Edit > Undo and Redo reach the menu handlers.
class UndoEditField : public QPlainTextEdit, public Undoable {
    Q_OBJECT

  public:
    static constexpr int kMaximumLength = 9000;

    explicit UndoEditField(QWidget* parent = nullptr);

    // The history to record into; none: nothing is recorded.
    std::function<UndoEngine*()> Undoer;

    void StartUndoRecording();
    void StopUndoRecording();

    bool _EditUndo_Action();
    bool _EditRedo_Action();
    bool _EditPaste_Action();

    // Snapshot: {"txt": text, "pos": selection start, "len": selection length}.
    QVariant Backup(const QVariant& reference) override;
    void Restore(const QVariant& snapshot) override;

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void Event_TextChange();
    void Event_SelChange();
    void Event_EnableMenuItems(MenuBar& bar);
    void doBackup(bool newEntry);
    void keepWithinMaximum();
    void rememberSelection();
    qint64 selectionStart() const;
    qint64 selectionLength() const;
    UndoEngine* engine() const { return Undoer ? Undoer() : nullptr; }

    qint64 mPreviousSelStart = 0;
    QString mPreviousText;
    bool mIgnoreEvents = false;
    bool mIsSetup = false;
    bool mUsePrevious = false;
    bool mChanged = false;
    bool mStartNewRecording = false;
    QString mBackedUpText;
    qint64 mPreviousSelLength = 0;
    MenuHandlers menuHandlers_{this};
};
