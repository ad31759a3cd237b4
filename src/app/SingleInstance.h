#pragma once

#include <QLocalServer>
#include <QStringList>

namespace app {

// One running Vellotrix per user. The first launch listens on a local socket in the user's
// runtime folder (a folder of the user's own), open to the user alone; a later launch hands its
// arguments over and ends. Only a peer of the same user is heard, and a request is refused by its
// length before any of it is read.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // <runtime folder>/<application id>.socket
    static QString socketPath();

    // Hands the arguments to the running instance of this user. False when none runs.
    static bool forwardToRunningInstance(const QStringList& arguments, int timeoutMs = 3000);

    explicit SingleInstance(QObject* parent = nullptr);

    // Starts listening, taking over a socket that no program answers on any more. False,
    // with the reason on stderr, when another instance answers there or the socket cannot
    // be made; the program then hands its request to the answering instance, or else runs
    // on its own and leaves the folders' leftovers alone. Launches at once take turns.
    bool listen();

  signals:
    void requestReceived(const QStringList& arguments);

  private:
    void acceptConnections();

    QLocalServer server_;
};

}  // namespace app
