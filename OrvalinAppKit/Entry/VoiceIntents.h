#pragma once

#include "OrvalinCommand/PromptEntity.h"
#include "OrvalinAppKit/Entry/VoiceRequests.h"
#include "OrvalinCommand/AppBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

#include <functional>

// The voice list and its use on the session bus, for desktop voice tools and
// scripts ("orvalin --list-prompts", "orvalin --insert NAME"). Published next
// to the text service, under the app's one bus name. While the app lock asks
// first, each method answers once the owner check is over: with what was
// asked for, or with the error `lockedError`.
class VoiceIntents final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orvalin.Prompts")

public:
    static inline const QString& objectPath = AppBus::promptsPath;
    static inline const QString& interfaceName = AppBus::promptsInterface;
    static inline const QString& lockedError = AppBus::lockedError;
    static inline const QString& missingError = AppBus::missingError;
    static inline const QString& unreadableError = AppBus::unreadableError;
    static inline const QString& notInsertedError = AppBus::notInsertedError;

    explicit VoiceIntents(VoiceRequests& requests, QObject* parent = nullptr);

    // Puts the object on the bus and takes the bus name; false when the bus
    // refuses either.
    bool publish(QDBusConnection bus, const QString& serviceName);

public slots:
    PromptEntities ListPrompts();
    PromptEntities FindPrompts(const QString& text);
    PromptEntities PromptsWithIds(const QStringList& ids);
    // A prompt's name or id, answered once it ran: empty when its text went
    // in; otherwise the error `missingError`, `lockedError`,
    // `unreadableError` or, when the run ended with a message for the user
    // (the text left on the clipboard), `notInsertedError`, with what to tell
    // the user.
    QString UsePrompt(const QString& prompt);

private:
    struct BusAnswer;
    using Reply = std::function<void(BusAnswer)>;

    // The answer when `ask` gives it before returning; otherwise the bus
    // call is answered once it does.
    QVariant answer(const std::function<void(Reply)>& ask);
    PromptEntities answerShown(std::function<PromptEntities(const PromptEntities&)> pick);
    BusAnswer refusal(VoiceRequests::VoiceOutcome outcome) const;

    VoiceRequests& m_requests;
};
