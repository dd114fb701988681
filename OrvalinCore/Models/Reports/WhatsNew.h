#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The release notes that ship with the app, and when the what's-new popup is
// due: once per new major.minor version.
struct WhatsNew {
    struct Entry {
        QString version;
        // Already in the reader's language.
        QStringList items;
        bool operator==(const Entry&) const = default;
    };

    // The versions with at least one note for the platform, in file order. A
    // file that cannot be read gives none.
    static std::vector<Entry> entries(const QByteArray& json, const QString& platform,
                                      const QString& language);
    // The first entry of the same major.minor version as the app's.
    static std::optional<Entry> entry(const QString& appVersion, const std::vector<Entry>& entries);
    static QString majorMinor(const QString& version);
    static bool shouldShow(const QString& appVersion, const std::optional<QString>& lastSeen,
                           bool isFirstRun, bool dontShow, bool hasEntry);
};
