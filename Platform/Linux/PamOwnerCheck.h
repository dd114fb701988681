#pragma once

#include "Platform/OwnerCheck.h"

#include <QObject>

#include <functional>
#include <optional>

// The owner check of a Linux desktop: the user types their own login password
// and PAM checks it, as screen lockers do. The check runs on a worker thread
// because PAM waits out a delay after a wrong password.
class PamOwnerCheck final : public QObject, public OwnerCheck {
public:
    // Asks the user for their password for the reason; answers no password
    // when they cancel.
    using PasswordPrompt =
        std::function<void(const QString& reason, std::function<void(std::optional<QString> password)> answer)>;

    // The PAM service whose rules apply, from `configFolder` when one is
    // given, else from the system's.
    explicit PamOwnerCheck(QString service = QStringLiteral("login"), QString configFolder = {});

    // Set by the app once it can show a window; no check is possible without.
    PasswordPrompt askPassword;

    bool isAvailable() override;
    QString checkName() override;
    void check(const QString& reason, std::function<void(Outcome)> done) override;

    static std::optional<QByteArray> currentUserName();

private:
    void verify(QByteArray password, std::function<void(Outcome)> done);

    QString m_service;
    QString m_configFolder;
};
