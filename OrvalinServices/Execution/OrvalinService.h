#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

// The app's text service on the session bus: another program (or a key the
// user binds on their desktop) sends the selected text, the flower opens on
// it, and the chosen vanel's text comes back as the answer. The call is
// answered later, never from a nested event loop: the method returns at once
// and the reply goes out when the vanel has run, when the flower closes
// without one, or when patience runs out. Each call gets exactly one reply.
class OrvalinService final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orvalin.Services")

public:
    static inline const QString serviceName = QStringLiteral("com.orvalin.Orvalin");
    static inline const QString objectPath = QStringLiteral("/Services");
    static inline const QString interfaceName = QStringLiteral("com.orvalin.Services");
    static inline const QString noSelectionError = QStringLiteral("com.orvalin.Services.Error.NoSelection");
    static inline const QString noAnswerError = QStringLiteral("com.orvalin.Services.Error.NoAnswer");
    static inline const QString tooLongError = QStringLiteral("com.orvalin.Services.Error.TooLong");
    // The longest selection taken, in UTF-16 units.
    static constexpr qsizetype maxTextLength = 1 << 20;

    using Reply = std::function<void(std::optional<QString>)>;

    // Given the selected text and the reply for this request.
    std::function<void(const QString& text, Reply reply)> onOpen;
    // Patience ran out before a reply.
    std::function<void()> onGiveUp;
    std::chrono::milliseconds patience{55'000};

    // Puts the object on the bus and takes the service name; false when the
    // bus refuses either (another copy of the app holds the name).
    bool publish(QDBusConnection bus);

    static QString emptySelectionMessage();
    static QString noAnswerMessage();
    static QString tooLongMessage();

public slots:
    QString OpenInOrvalin(const QString& text);
};
