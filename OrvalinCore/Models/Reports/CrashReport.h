#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// What the app sends its maker after a crash, or when the user reports a bug or
// suggests an idea.
struct CrashReport {
    struct Screenshot {
        // "image/png" or "image/jpeg".
        QString mime;
        // The image bytes in standard Base64.
        QString base64;

        bool operator==(const Screenshot&) const = default;

        static const JsonRecord<Screenshot>& jsonRecord();
    };

    // A short word naming the edition of the app that sends the report.
    QString platform;
    QString appVersion;
    QString build;
    QString system;
    // When the crash happened, or when the user began the report.
    QDateTime occurredAt;
    QString summary;
    std::optional<std::vector<QString>> stack;
    std::optional<QString> notes;
    std::optional<QString> email;
    std::optional<Screenshot> screenshot;
    // "bug" or "idea" for a report the user starts; absent for a crash.
    std::optional<QString> kind;

    // The upload body: the record's compact JSON, dates to the whole second.
    static QByteArray encodeBody(const CrashReport& report);
    // Exactly what will be sent, as the user reads it before sending.
    QString asShown() const;

    bool operator==(const CrashReport&) const = default;

    static const JsonRecord<CrashReport>& jsonRecord();
};
