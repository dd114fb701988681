/*
 * Decides whether this process becomes the running app or passes its arguments to the one that is.
 * claim() prepares the folder, then tries a file lock: the winner listens on a local socket, while
 * a later copy connects to it, sends an encoded message and waits for a short answer. The lock
 * settles who is first, not the socket file, since the kernel drops a lock when its holder ends
 * but a socket file can stay behind. release() undoes a claim, and claim() may be called again
 * after it.
 */
#include "OrvalinAppKit/Entry/SingleInstance.h"

#include "OrvalinCore/Storage/RuntimeFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written back by the first copy once it has read a whole message; handOver() takes nothing but
// exactly these bytes as success.
const QByteArray accepted("ok");

// The user behind the other end of a local socket, as the kernel knows it.
std::optional<uid_t> peerUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (descriptor < 0 || getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

bool isSameUser(qintptr descriptor)
{
    // An absent user equals no uid, so a socket whose credentials cannot be read counts as someone
    // else's.
    return peerUser(descriptor) == getuid();
}

} // namespace

QString SingleInstance::defaultFolder()
{
    return RuntimeFolder::path(QStringLiteral("orvalin"));
}

SingleInstance::SingleInstance(QString folder)
    : m_folder(QDir::cleanPath(std::move(folder)))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

void SingleInstance::release()
{
    // The server closes while the lock is still held: closing removes the socket file, which by
    // then could otherwise be the one a new first copy has just made.
    if (m_server) {
        m_server->close();
        m_server.reset();
    }
    if (m_lock >= 0) {
        ::close(m_lock);
        m_lock = -1;
    }
}

QString SingleInstance::socketPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("instance"));
}

namespace {

void appendLength(QByteArray& to, qsizetype length)
{
    // Big-endian, so 5 is stored as 00 00 00 05 whatever the machine's own byte order.
    const quint32 bigEndian = qToBigEndian<quint32>(static_cast<quint32>(length));
    to.append(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
}

std::optional<quint32> lengthAt(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || bytes.size() - at < 4)
        return std::nullopt;
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

} // namespace

// The whole message's length, then each argument's length and UTF-8 bytes.
QByteArray SingleInstance::encode(const QStringList& arguments)
{
    QByteArray body;
    for (const QString& argument : arguments) {
        const QByteArray bytes = argument.toUtf8();
        appendLength(body, bytes.size());
        body += bytes;
    }
    // For the single argument "hi" the body has 4 + 2 = 6 bytes and the message 4 + 6 = 10. An
    // empty list is just four zero bytes.
    QByteArray message;
    appendLength(message, body.size());
    return message + body;
}

std::optional<QStringList> SingleInstance::decode(const QByteArray& message)
{
    const auto total = lengthAt(message, 0);
    // The stated total has to equal the bytes that follow, so neither a cut message nor one with
    // bytes left over passes.
    if (!total || *total > maximumMessage || message.size() != 4 + qsizetype(*total))
        return std::nullopt;
    QStringList arguments;
    qsizetype at = 4;
    while (at < message.size()) {
        const auto length = lengthAt(message, at);
        // Compared with what is left before any byte is read; too large a length would otherwise
        // read past the end. A length of zero is fine and gives an empty argument.
        if (!length || message.size() - at - 4 < qsizetype(*length))
            return std::nullopt;
        arguments << QString::fromUtf8(message.constData() + at + 4, qsizetype(*length));
        at += 4 + qsizetype(*length);
    }
    return arguments;
}

SingleInstance::Role SingleInstance::claim(const QStringList& arguments, std::chrono::milliseconds bound)
{
    if (!prepareFolder())
        return Role::failed;
    if (takeLock())
        return listen() ? Role::first : Role::failed;
    return handOver(arguments, bound);
}

// The folder is made, or taken over, only when it belongs to this user; it is
// then closed to everyone else, so that no one else can reach the socket.
bool SingleInstance::prepareFolder()
{
    if (const std::optional<QString> problem = RuntimeFolder::prepare(m_folder)) {
        m_problem = *problem;
        return false;
    }
    return true;
}

QString SingleInstance::lockPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("instance.lock"));
}

bool SingleInstance::takeLock()
{
    const QByteArray path = QFile::encodeName(lockPath());
    // Close-on-exec keeps programs started from here from inheriting the descriptor; the lock
    // would last as long as any of them held it open.
    m_lock = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0)
        return false;
    // Does not block: a lock held elsewhere is reported at once, and claim() goes on to the
    // hand-over.
    if (::flock(m_lock, LOCK_EX | LOCK_NB) == 0)
        return true;
    ::close(m_lock);
    m_lock = -1;
    return false;
}

bool SingleInstance::listen()
{
    // The lock is ours, so a socket file left there belongs to a copy that ended.
    QLocalServer::removeServer(socketPath());
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath())) {
        m_problem = m_server->errorString();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    // Several connections may be waiting by the time this runs, so all of them are taken.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!isSameUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // Bytes that came before readyRead was connected might not be announced again, so they are
        // looked at now.
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket* socket)
{
    // Peeked, not read, so that a message arriving in pieces stays in the buffer until a later
    // readyRead finds it whole.
    const QByteArray waiting = socket->peek(4);
    const auto total = lengthAt(waiting, 0);
    if (!total)
        return;
    // Refused on the length alone, before waiting for a body of that size.
    if (*total > maximumMessage) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < 4 + qint64(*total))
        return;
    const auto arguments = decode(socket->read(4 + qint64(*total)));
    if (!arguments) {
        socket->abort();
        return;
    }
    // A sender that stopped waiting acts on its own, so arguments are taken
    // only when the answer reaches it.
    const bool answered = socket->write(accepted) == accepted.size() && socket->flush();
    socket->disconnectFromServer();
    if (answered && onArguments)
        onArguments(*arguments);
}

SingleInstance::Role SingleInstance::handOver(const QStringList& arguments, std::chrono::milliseconds bound)
{
    // One deadline spans both connecting and the answer, so the bound covers them together.
    const QDeadlineTimer deadline(bound);
    // The first copy may hold the lock a moment before it listens.
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(socketPath());
        // Never less than 1 ms, so even a bound of zero gets one short try.
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired()) {
            m_problem = QCoreApplication::translate("SingleInstance", "The running Orvalin did not answer.", "Command line, when orvalin hands its arguments to the copy already running");
            return Role::failed;
        }
        // Connecting fails at once while no socket is there; the pause keeps the loop from
        // spinning.
        QThread::msleep(50);
    }
    // Checked before anything is written, so the arguments do not go to another user's process.
    if (!isSameUser(socket.socketDescriptor())) {
        m_problem = QCoreApplication::translate("SingleInstance", "The running Orvalin belongs to another user.", "Command line, when orvalin hands its arguments to the copy already running");
        return Role::failed;
    }
    socket.write(encode(arguments));
    QByteArray answer;
    while (answer.size() < accepted.size() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        answer += socket.readAll();
    }
    // An answer missing or cut short, after a timeout or a closed connection, fails as well.
    if (answer != accepted) {
        m_problem = QCoreApplication::translate("SingleInstance", "The running Orvalin did not take the arguments.", "Command line, when orvalin hands its arguments to the copy already running");
        return Role::failed;
    }
    return Role::handedOver;
}
