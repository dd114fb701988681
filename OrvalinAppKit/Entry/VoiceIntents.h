#pragma once

#include "OrvalinAppKit/Entry/PromptEntity.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

class VoiceRequests;

// The voice list and its use on the session bus, for desktop voice tools and
// scripts ("orvalin --list-prompts", "orvalin --insert NAME"). Published next
// to the text service, under the app's one bus name.
class VoiceIntents final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orvalin.Prompts")

public:
    static inline const QString objectPath = QStringLiteral("/Prompts");
    static inline const QString interfaceName = QStringLiteral("com.orvalin.Prompts");

    explicit VoiceIntents(VoiceRequests& requests, QObject* parent = nullptr);

    // Registers the types the methods exchange; done by the constructor, and
    // needed once by a client that reads the answers.
    static void registerTypes();
    // Puts the object on the bus and takes the bus name; false when the bus
    // refuses either.
    bool publish(QDBusConnection bus, const QString& serviceName);

public slots:
    PromptEntities ListPrompts() const;
    PromptEntities FindPrompts(const QString& text) const;
    PromptEntities PromptsWithIds(const QStringList& ids) const;
    // Empty when the prompt will run, else what to tell the user.
    QString UsePrompt(const QString& id);

private:
    VoiceRequests& m_requests;
};
