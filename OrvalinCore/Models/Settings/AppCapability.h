#pragma once

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>

// Which way of reading the selection worked in an app, so that it is tried
// first there next time.
struct AppCapability {
    enum class Path { accessibility, clipboard, none };

    QString bundleID;
    Path selectionPath = Path::none;
    QDateTime lastVerified;

    static const JsonRecord<AppCapability>& jsonRecord();
};

template <>
struct EnumTraits<AppCapability::Path> {
    static constexpr std::array cases{
        std::pair{AppCapability::Path::accessibility, "accessibility"},
        std::pair{AppCapability::Path::clipboard, "clipboard"},
        std::pair{AppCapability::Path::none, "none"},
    };
};
