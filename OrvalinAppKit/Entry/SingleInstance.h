#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One running app per user. The first copy holds a lock in a folder of the
// user's runtime folder that only they can enter, and listens on a local
// socket there; a later copy finds the lock taken, hands its arguments to the
// first over that socket and ends. Each side checks that the other runs as the
// same user.
class SingleInstance final : public QObject {
public:
    enum class Role {
        // This process is the app; `onArguments` brings later copies' words.
        first,
        // The running app took the arguments; this process should end.
        handedOver,
        // Neither: the folder is not ours, or the running app did not answer.
        failed,
    };

    // The longest message of arguments taken, in bytes.
    static constexpr qint64 maximumMessage = 1 << 20;

    // The folder's default place: "orvalin" in the runtime folder.
    static QString defaultFolder();

    explicit SingleInstance(QString folder = defaultFolder());
    ~SingleInstance() override;

    // Called on the main loop with the arguments of each later copy (its
    // program name left out).
    std::function<void(const QStringList& arguments)> onArguments;

    // Waits at most `bound` for the running app to take the arguments.
    Role claim(const QStringList& arguments, std::chrono::milliseconds bound = std::chrono::seconds(5));

    // Stops listening and lets go of the lock, so that a new copy of the app
    // can be the first; this one then takes no more arguments.
    void release();

    QString socketPath() const;
    QString lockPath() const;
    // Why claiming failed, for the terminal.
    const QString& problem() const { return m_problem; }

    static QByteArray encode(const QStringList& arguments);
    // Nothing for a message that is not a whole, well-formed list.
    static std::optional<QStringList> decode(const QByteArray& message);

private:
    bool prepareFolder();
    bool takeLock();
    bool listen();
    Role handOver(const QStringList& arguments, std::chrono::milliseconds bound);
    void accept();
    void read(QLocalSocket* socket);

    QString m_folder;
    int m_lock = -1;
    std::unique_ptr<QLocalServer> m_server;
    QString m_problem;
};
