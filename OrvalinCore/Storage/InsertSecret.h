#pragma once

#include "OrvalinCore/Support/RandomSource.h"

#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

// The secret that lets the user's own programs (the desktop widget) ask the
// running app to insert a vanel by link. It is made afresh at every start and
// kept in the app's runtime folder where only this user can read it, so that
// a link on a web page or in a mail cannot make the app type anything.
class InsertSecret {
public:
    static inline const QString fileName = QStringLiteral("insert-secret");
    // The link's query item that carries the secret.
    static inline const QString queryKey = QStringLiteral("key");
    static constexpr qsizetype byteCount = 32;

    // "Orvalin" in the runtime folder.
    static QString folder();
    // Replaces the secret with a new one; nothing when it could not be written.
    static std::optional<QString> make(const QString& folder, RandomSource& random = RandomSource::system());
    // Nothing when the file is missing, unreadable or not a secret this app wrote.
    static std::optional<QString> read(const QString& folder);

    // "orvalin://insert?key=SECRET#VANEL-ID".
    static QUrl insertLink(const QUuid& vanelID, const QString& secret);
    // Compared in time that does not depend on where they differ.
    static bool matches(const QString& expected, const QString& given);
};
