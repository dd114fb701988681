#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>

#include <vector>

// One version of a curated prompt set from the maker's server. Every key of the
// JSON form is required: a reply missing any one is rejected whole.
struct Pack {
    // One prompt of a pack. Its id is stable across versions: it becomes the
    // sourceID of the vanel made from it, which is how a later version finds
    // that vanel again.
    struct Entry {
        QString id;
        QString name;
        QString iconSystemName;
        QString templateText;

        bool operator==(const Entry&) const = default;

        static const JsonRecord<Entry>& jsonRecord();
    };

    QString id;
    QString name;
    QString summary;
    QString iconSystemName;
    // A higher number is a newer version.
    qint64 version = 0;
    QDateTime updatedAt;
    // In display order: an entry's position is the slot its new vanel gets.
    std::vector<Entry> entries;

    bool operator==(const Pack&) const = default;

    static const JsonRecord<Pack>& jsonRecord();
};
