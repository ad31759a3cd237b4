#pragma once

#include <QObject>

// A worker of a window whose only work is to arm a single-shot timer of that window.
// Its Run handler therefore runs at once on the main thread when it is started, and
// nothing of it is left pending to stop.
class WorkerThread : public QObject {
    Q_OBJECT

  public:
    explicit WorkerThread(QObject* parent = nullptr) : QObject(parent) {}

    void Start() { emit Run(); }
    void Stop() {}

  signals:
    void Run();
};
