#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>

// A pack's row in the catalogue. Every key of the JSON form is required.
struct PackSummary {
    // The same value as the pack's id.
    QString id;
    QString name;
    QString summary;
    QString iconSystemName;
    // The version the catalogue offers now.
    qint64 version = 0;
    // The number of prompts in that version, as the catalogue announces it.
    qint64 count = 0;
    QDateTime updatedAt;

    bool operator==(const PackSummary&) const = default;

    static const JsonRecord<PackSummary>& jsonRecord();
};
