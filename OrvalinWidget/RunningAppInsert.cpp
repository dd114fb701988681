#include "OrvalinWidget/RunningAppInsert.h"

#include "OrvalinCore/Storage/InsertSecret.h"
#include "OrvalinCore/Storage/RuntimeFolder.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray accepted("ok");

// The secret goes only to a listener of this user.
bool listenerIsThisUser(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    const auto descriptor = static_cast<int>(socket.socketDescriptor());
    return descriptor >= 0 && getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
           && credentials.uid == getuid();
}

} // namespace

QString RunningAppInsert::defaultSocketPath()
{
    return RuntimeFolder::path(QStringLiteral("orvalin/instance"));
}

RunningAppInsert::RunningAppInsert(QString secretFolder, QString socketPath, QObject* parent)
    : QObject(parent)
    , m_secretFolder(std::move(secretFolder))
    , m_socketPath(std::move(socketPath))
{
}

// Qt's data stream writes exactly that: lengths as big-endian 32-bit numbers.
QByteArray RunningAppInsert::handOverMessage(const QStringList& arguments)
{
    QByteArray body;
    QDataStream words(&body, QIODevice::WriteOnly);
    for (const QString& argument : arguments) {
        const QByteArray bytes = argument.toUtf8();
        words.writeBytes(bytes.constData(), static_cast<uint>(bytes.size()));
    }
    QByteArray message;
    QDataStream(&message, QIODevice::WriteOnly).writeBytes(body.constData(), static_cast<uint>(body.size()));
    return message;
}

void RunningAppInsert::send(const QUuid& vanelID, std::function<void(bool delivered)> answered)
{
    const auto tell = [this, answered = std::move(answered)](bool delivered) {
        if (answered)
            answered(delivered);
        emit finished(delivered);
    };
    // Without this run's secret the app would refuse the link, so a secret
    // left by an app that has ended means there is nothing to ask.
    const std::optional<QString> secret = InsertSecret::read(m_secretFolder);
    if (!secret) {
        QMetaObject::invokeMethod(this, [tell] { tell(false); }, Qt::QueuedConnection);
        return;
    }
    const QString link = InsertSecret::insertLink(vanelID, *secret).toString(QUrl::FullyEncoded);
    auto* socket = new QLocalSocket(this);
    auto* deadline = new QTimer(socket);
    auto done = [this, socket, deadline, tell](bool delivered) {
        deadline->stop();
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        // Never from inside `send`, where a failure to connect can come at once.
        QMetaObject::invokeMethod(this, [tell, delivered] { tell(delivered); }, Qt::QueuedConnection);
    };
    connect(socket, &QLocalSocket::connected, this, [socket, link, done] {
        if (!listenerIsThisUser(*socket)) {
            done(false);
            return;
        }
        socket->write(handOverMessage({link}));
    });
    connect(socket, &QLocalSocket::readyRead, this, [socket, done] {
        if (socket->bytesAvailable() >= accepted.size())
            done(socket->read(accepted.size()) == accepted);
    });
    connect(socket, &QLocalSocket::errorOccurred, this, [done] { done(false); });
    deadline->setSingleShot(true);
    // An answer may be waiting unread when the time is up; the app acts on
    // the link only while this end still listens.
    connect(deadline, &QTimer::timeout, this, [socket, done] {
        socket->waitForReadyRead(0);
        done(socket->read(accepted.size()) == accepted);
    });
    deadline->start(patience);
    socket->connectToServer(m_socketPath);
}
