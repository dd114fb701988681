#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <functional>

// One call to an XDG desktop portal that answers through a request object:
// the portal's "Response" signal on a path that follows from the caller's
// bus name and a token, listened for before the call so that it is never
// missed. Deletes itself once answered; a call the portal refuses outright
// answers as an error (response 2).
class PortalRequest final : public QObject {
    Q_OBJECT

public:
    using Answer = std::function<void(uint response, const QVariantMap& results)>;

    // `options` gains the token under "handle_token", as the last argument.
    static void call(QDBusConnection bus, const QString& service, const QString& path, const QString& interface,
                     const QString& method, QList<QVariant> arguments, QVariantMap options, Answer answer,
                     QObject* parent);

    // The object path of the request for a token.
    static QString requestPath(const QDBusConnection& bus, const QString& token);

private slots:
    void respond(uint response, const QVariantMap& results);

private:
    PortalRequest(Answer answer, QObject* parent);

    Answer m_answer;
    bool m_answered = false;
};
