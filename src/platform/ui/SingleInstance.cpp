#include "platform/ui/SingleInstance.h"

#include "platform/win/LocalPipe.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>


namespace ui {

namespace {

const QByteArray kRaiseRequest = "raise\n";
const QByteArray kRaiseAnswer = "ok\n";

QString ToQString(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

SingleInstance::SingleInstance(const std::string& name, QObject* parent)
    : QObject(parent),
      // The local-pipe naming puts both in the runtime folder.
      lockPath_(win::LocalPipePath(name)),
      socketPath_(win::LocalPipePath(name + ".socket"))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Start SingleInstance::Acquire()
{
    if (lock_ && lock_->isLocked())
        return Start::First;
    lock_ = std::make_unique<QLockFile>(ToQString(lockPath_));
    // Never stale by age: only a lock whose owner process is gone is taken over.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return Start::First;
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    return error == QLockFile::LockFailedError ? Start::Second : Start::Failed;
}

bool SingleInstance::AskFirstToRaise(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(ToQString(socketPath_));
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        // The first copy holds the lock but is not listening yet.
        QThread::msleep(50);
    }
    // Only a copy run by this user is asked: another user's program could
    // have taken the socket's name.
    if (!win::PeerIsThisUser(static_cast<int>(socket.socketDescriptor())))
        return false;
    socket.write(kRaiseRequest);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
        answer += socket.readAll();
    }
    return answer == kRaiseAnswer;
}

bool SingleInstance::Listen()
{
    if (server_)
        return server_->isListening();
    if (!lock_ || !lock_->isLocked())
        return false; // only the lock holder may replace the socket
    server_ = new QLocalServer(this); // owned by this object
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket file there is left from a crashed copy.
    QLocalServer::removeServer(ToQString(socketPath_));
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
    return server_->listen(ToQString(socketPath_));
}

void SingleInstance::OnConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request is one short line; anything longer is not ours.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kRaiseRequest.size())
                    socket->abort();
                return;
            }
            if (socket->readLine() == kRaiseRequest) {
                socket->write(kRaiseAnswer);
                socket->flush();
                emit RaiseRequested();
            }
            socket->disconnectFromServer();
        });
    }
}

void RaiseWindow(QWidget* window)
{
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

} // namespace ui
