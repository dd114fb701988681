#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QString>

// One row of a provider's model list.
struct AIModelInfo {
    // The identifier that requests carry.
    QString id;
    // The provider's display name, else the identifier.
    QString name;
    // Sort key, larger is newer: a creation time or, for lists without dates,
    // the version read from the identifier; 0 when nothing usable was given.
    double created = 0;

    bool operator==(const AIModelInfo&) const = default;

    static const JsonRecord<AIModelInfo>& jsonRecord();
};
