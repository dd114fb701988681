#pragma once

#include <QString>

// The names under which the running app answers on the session bus, shared
// by its objects there and by the `orvalin` command that calls them.
struct AppBus {
    static inline const QString serviceName = QStringLiteral("com.orvalin.Orvalin");

    // The text service: the flower opened on a text, the chosen vanel's text back.
    static inline const QString servicesPath = QStringLiteral("/Services");
    static inline const QString servicesInterface = QStringLiteral("com.orvalin.Services");
    static inline const QString noSelectionError = QStringLiteral("com.orvalin.Services.Error.NoSelection");
    static inline const QString noAnswerError = QStringLiteral("com.orvalin.Services.Error.NoAnswer");
    static inline const QString tooLongError = QStringLiteral("com.orvalin.Services.Error.TooLong");
    // The longest selection taken, in UTF-16 units.
    static constexpr qsizetype maxTextLength = 1 << 20;

    // The prompts offered to voice tools and scripts.
    static inline const QString promptsPath = QStringLiteral("/Prompts");
    static inline const QString promptsInterface = QStringLiteral("com.orvalin.Prompts");
    static inline const QString lockedError = QStringLiteral("com.orvalin.Prompts.Error.Locked");
    static inline const QString missingError = QStringLiteral("com.orvalin.Prompts.Error.NoSuchPrompt");
    static inline const QString unreadableError = QStringLiteral("com.orvalin.Prompts.Error.StoreUnreadable");
    static inline const QString notInsertedError = QStringLiteral("com.orvalin.Prompts.Error.NotInserted");

    // The summon, for a desktop's own key binding.
    static inline const QString summonPath = QStringLiteral("/Summon");
    static inline const QString summonInterface = QStringLiteral("com.orvalin.Summon");

    // Told by the text service and by the command when there is no text.
    static QString emptySelectionMessage();
};
