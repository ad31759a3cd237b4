#include "app/SingleInstance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <optional>

#include "app/ErrorLog.h"
#include "app/LaunchRequest.h"
#include "platform/Folders.h"

namespace app {
namespace {

// A peer that has not sent its whole request by then is dropped.
constexpr int kRequestTimeoutMs = 5000;
// How long a launch waits for another one to finish taking the requests.
constexpr int kTurnTimeoutMs = 5000;

std::optional<uid_t> peerUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) !=
        0) {
        return std::nullopt;
    }
    return credentials.uid;
}

bool isSameUser(const QLocalSocket& socket) {
    const std::optional<uid_t> user = peerUser(socket);
    return user && *user == geteuid();
}

bool someoneAnswers(const QString& path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(1000);
}

// Reads one request from a connected peer, then closes the connection.
void serve(QLocalSocket* peer, SingleInstance* instance) {
    auto received = std::make_shared<QByteArray>();
    peer->setReadBufferSize(LaunchRequest::kHeaderBytes + LaunchRequest::kMaxPayloadBytes + 1);
    auto* deadline = new QTimer(peer);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, peer, &QLocalSocket::abort);
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QObject::connect(peer, &QLocalSocket::readyRead, instance, [peer, received, instance] {
        *received += peer->readAll();
        const LaunchRequest::Decoded request = LaunchRequest::decode(*received);
        if (request.status == LaunchRequest::Status::Incomplete) {
            return;
        }
        peer->abort();
        if (request.status == LaunchRequest::Status::Complete) {
            emit instance->requestReceived(request.arguments);
        }
    });
    deadline->start(kRequestTimeoutMs);
}

}  // namespace

QString SingleInstance::socketPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u'/' +
           platform::Folders::applicationId() + QStringLiteral(".socket");
}

bool SingleInstance::forwardToRunningInstance(const QStringList& arguments, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    if (!isSameUser(socket)) {
        socket.abort();
        return false;
    }
    socket.write(LaunchRequest::encode(arguments));
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(timeoutMs);
    }
    return sent;
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

// Two launches at once take turns here, so that one listens and the other finds it answering.
bool SingleInstance::listen() {
    const QString path = socketPath();
    QLockFile turn(path + QStringLiteral(".lock"));
    turn.tryLock(kTurnTimeoutMs);
    if (someoneAnswers(path)) {
        logError(QStringLiteral("another instance already takes the requests on ") + path);
        return false;
    }
    QLocalServer::removeServer(path);
    if (!server_.listen(path)) {
        logError(QStringLiteral("cannot take requests of later launches on %1: %2")
                     .arg(path, server_.errorString()));
        return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
        if (!isSameUser(*peer)) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        serve(peer, this);
    }
}

}  // namespace app
