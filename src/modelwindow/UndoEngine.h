#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// An object whose state can be handed out as a snapshot and taken back.
class Undoable {
  public:
    virtual ~Undoable() = default;
    // The current state, or the state an Undo of the entry being recorded brings back.
    virtual QVariant Backup(const QVariant& reference) = 0;
    virtual void Restore(const QVariant& snapshot) = 0;
};

// A linear undo and redo history of snapshots. Undo and Redo exchange an entry's snapshot
// with its object's current state, so one snapshot per entry serves both directions.
// The objects must outlive their entries (Remove them first).
class UndoEngine {
  public:
    // At most maximum entries; 0 or less: no limit.
    explicit UndoEngine(qint64 maximum = 0) : maxundoP(maximum) {}

    // Records a new entry and ends every redo; ignored while an entry is being exchanged.
    void Backup(const QString& label, Undoable* object, const QVariant& reference = {});
    void Undo();
    void Redo();
    QString UndoLabel() const;
    QString RedoLabel() const;
    void Reset();
    bool CanUndo() const { return PositionP >= 0; }
    bool CanRedo() const { return PositionP < count() - 1; }
    // Drops the newest undo entry and every redo entry; no object is touched.
    void Pop();
    // Removes every entry of that reference (texts ignoring case) or of that object.
    void RemoveByObjRef(const QVariant& reference);
    void Remove(const Undoable* object);

    qint64 count() const { return qint64(editLabel.size()); }
    qint64 position() const { return PositionP; }

  private:
    void backupAndRestore(qint64 index);
    void truncate(qint64 length);
    void removeAt(qint64 index);

    std::vector<QVariant> bakP;
    QStringList editLabel;
    qint64 maxundoP = 0;
    std::vector<Undoable*> objP;
    qint64 PositionP = -1;
    bool restoring = false;
    std::vector<QVariant> objRef;
};
