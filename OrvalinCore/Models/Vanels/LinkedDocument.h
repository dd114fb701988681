#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A file whose text is read each time its vanel runs.
struct LinkedDocument {
    QString path;
    // A handle that finds the file again after it moved; absent when none was made.
    std::optional<QByteArray> bookmark;

    // The last component of the path, extension included.
    QString fileName() const;

    // The extensions a document may have to be linked, in the order offered.
    static const QStringList& fileExtensions();

    bool operator==(const LinkedDocument&) const = default;

    static const JsonRecord<LinkedDocument>& jsonRecord();
};
