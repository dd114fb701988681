#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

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

    // What the desktop said of a portal interface: the version it offers,
    // absent when it offers none or said nothing in time (`answered` false:
    // a loaded desktop, which may offer it when asked again).
    struct VersionAnswer {
        std::optional<uint> version;
        bool answered = true;
    };
    // Waits at most `bound` milliseconds. A portal not running yet is not
    // started for this: starting it would hold up every start of the app. One
    // that says nothing in that time is asked again, without waiting, until
    // it answers; `later` gets that answer, unless `context` is gone by then.
    static VersionAnswer interfaceVersion(const QDBusConnection& bus, const QString& interface, int bound,
                                          QObject* context, std::function<void(const VersionAnswer&)> later);
    // A token for a request's or a session's handle, new within this process.
    static QString nextToken();

    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");

private slots:
    void respond(uint response, const QVariantMap& results);

private:
    PortalRequest(Answer answer, QObject* parent);

    Answer m_answer;
    bool m_answered = false;
};
