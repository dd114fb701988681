#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <chrono>
#include <functional>

// Asks the running app to insert a vanel: the app's insert link, with the
// secret the app keeps for this run, goes over the socket on which the app
// takes the arguments of a later start. When the app does not run, nothing
// answers there and nothing is started.
class RunningAppInsert final : public QObject {
    Q_OBJECT

public:
    // The app's hand-over socket: "orvalin/instance" in $XDG_RUNTIME_DIR.
    static QString defaultSocketPath();

    RunningAppInsert(QString secretFolder, QString socketPath, QObject* parent = nullptr);

    // How long the app may take to accept the link.
    std::chrono::milliseconds patience{2000};

    // Returns at once; `answered` and `finished` tell how it went.
    void send(const QUuid& vanelID, std::function<void(bool delivered)> answered = {});

    // The app's hand-over message: the whole length, then each argument's
    // length and UTF-8 bytes, lengths as 32-bit big-endian numbers.
    static QByteArray handOverMessage(const QStringList& arguments);

signals:
    // True once the app took the link.
    void finished(bool delivered);

private:
    QString m_secretFolder;
    QString m_socketPath;
};
