#pragma once

#include "OrvalinCommand/AppBus.h"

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
    // Bound to the shared names, which are made before any code runs.
    static inline const QString& serviceName = AppBus::serviceName;
    static inline const QString& objectPath = AppBus::servicesPath;
    static inline const QString& interfaceName = AppBus::servicesInterface;
    static inline const QString& noSelectionError = AppBus::noSelectionError;
    static inline const QString& noAnswerError = AppBus::noAnswerError;
    static inline const QString& tooLongError = AppBus::tooLongError;
    static constexpr qsizetype maxTextLength = AppBus::maxTextLength;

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
