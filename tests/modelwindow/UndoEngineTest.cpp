// The undo engine: recording, exchange, limits, pop and removal.
#include <gtest/gtest.h>

#include "modelwindow/UndoEngine.h"

namespace {

// A value whose snapshot is the value itself; it can record into the engine while it is
// being restored, as an object that records its own changes does.
struct Counter : Undoable {
    int value = 0;
    UndoEngine* recordsWhileRestored = nullptr;

    QVariant Backup(const QVariant&) override { return value; }
    void Restore(const QVariant& snapshot) override {
        value = snapshot.toInt();
        if (recordsWhileRestored != nullptr) {
            recordsWhileRestored->Backup("echo", this);
        }
    }
    // Records the state before the change, then changes.
    void set(UndoEngine& engine, int next, const QString& label = "change") {
        engine.Backup(label, this);
        value = next;
    }
};

TEST(UndoEngineTest, ANewEngineOffersNothingAndIgnoresEveryStep) {
    UndoEngine engine;
    EXPECT_FALSE(engine.CanUndo());
    EXPECT_FALSE(engine.CanRedo());
    EXPECT_EQ(engine.UndoLabel(), "");
    EXPECT_EQ(engine.RedoLabel(), "");
    engine.Undo();
    engine.Redo();
    engine.Pop();
    EXPECT_EQ(engine.position(), -1);
    EXPECT_EQ(engine.count(), 0);
}

TEST(UndoEngineTest, UndoAndRedoExchangeSnapshotsAndANewEntryEndsTheRedos) {
    UndoEngine engine;
    Counter counter;
    counter.set(engine, 1, "first");
    counter.set(engine, 2, "second");
    counter.set(engine, 3, "third");
    engine.Undo();
    engine.Undo();
    EXPECT_EQ(counter.value, 1);
    EXPECT_TRUE(engine.CanUndo());
    EXPECT_TRUE(engine.CanRedo());
    EXPECT_EQ(engine.UndoLabel(), "first");
    EXPECT_EQ(engine.RedoLabel(), "second");

    engine.Redo();
    EXPECT_EQ(counter.value, 2);
    engine.Undo();
    EXPECT_EQ(counter.value, 1) << "Undo, Redo, Undo ends as after the first Undo";

    counter.set(engine, 9, "new");
    EXPECT_FALSE(engine.CanRedo());
    EXPECT_EQ(engine.count(), 2);
    engine.Undo();
    engine.Undo();
    EXPECT_EQ(counter.value, 0);
}

TEST(UndoEngineTest, TheMaximumDropsTheOldestEntryAndSurvivesAReset) {
    for (const qint64 unlimited : {0, -5}) {
        UndoEngine engine(unlimited);
        Counter counter;
        for (int i = 1; i <= 5; ++i) {
            counter.set(engine, i);
        }
        EXPECT_EQ(engine.count(), 5) << "maximum " << unlimited;
    }
    UndoEngine engine(2);
    Counter counter;
    for (int round = 0; round < 2; ++round) {
        counter.value = 0;
        counter.set(engine, 1);
        counter.set(engine, 2);
        counter.set(engine, 3);
        EXPECT_EQ(engine.count(), 2);
        EXPECT_EQ(engine.position(), 1);
        engine.Undo();
        engine.Undo();
        EXPECT_EQ(counter.value, 1) << "the second entry's state, not the first's";
        engine.Reset();
    }
}

TEST(UndoEngineTest, RecordingWhileRestoringIsIgnored) {
    UndoEngine engine;
    Counter counter;
    counter.recordsWhileRestored = &engine;
    counter.set(engine, 1);
    counter.set(engine, 2);
    engine.Undo();
    engine.Redo();
    EXPECT_EQ(engine.count(), 2);
    EXPECT_EQ(counter.value, 2);
}

TEST(UndoEngineTest, PopDropsTheNewestUndoAndEveryRedoWithoutTouchingTheObject) {
    UndoEngine engine;
    Counter counter;
    for (int i = 1; i <= 4; ++i) {
        counter.set(engine, i);
    }
    engine.Undo();
    engine.Undo();
    const int before = counter.value;
    engine.Pop();
    EXPECT_EQ(counter.value, before);
    EXPECT_FALSE(engine.CanRedo());
    EXPECT_EQ(engine.count(), 1);
    EXPECT_EQ(engine.position(), 0);
}

TEST(UndoEngineTest, RemovalTakesEveryEntryOfTheObjectOrReferenceAndKeepsTheRestInOrder) {
    UndoEngine engine;
    Counter kept;
    Counter removed;
    engine.Backup("a", &removed, "Model-1");
    engine.Backup("b", &kept, "model-2");
    engine.Backup("c", &removed, "MODEL-1");
    engine.Backup("d", &kept, "model-2");
    engine.Backup("e", &removed, "model-1");
    engine.Undo();
    engine.Undo();  // position 2: a, b, c undoable; d, e redoable
    UndoEngine byReference = engine;

    engine.Remove(&removed);
    EXPECT_EQ(engine.count(), 2);
    EXPECT_EQ(engine.position(), 0) << "two removed at or below the position";
    EXPECT_EQ(engine.UndoLabel(), "b");
    EXPECT_EQ(engine.RedoLabel(), "d");

    byReference.RemoveByObjRef(QStringLiteral("model-1"));
    EXPECT_EQ(byReference.count(), 2);
    EXPECT_EQ(byReference.UndoLabel(), "b");
}

}  // namespace
