#pragma once

#include <QString>
#include <QtGlobal>

// Why a backup could not be read. Only the newer-format message is translated.
struct TransferError {
    enum class Kind { tooNew, unreadable, empty };

    Kind kind = Kind::unreadable;
    // The archive's format, for tooNew.
    qint64 version = 0;

    static TransferError tooNew(qint64 version) { return {Kind::tooNew, version}; }
    static TransferError unreadable() { return {Kind::unreadable, 0}; }
    static TransferError empty() { return {Kind::empty, 0}; }

    QString message() const;

    bool operator==(const TransferError&) const = default;
};
