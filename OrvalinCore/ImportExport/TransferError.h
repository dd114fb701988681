#pragma once

#include "OrvalinCore/Storage/StoreFileError.h"

#include <QString>
#include <QtGlobal>

// Why a backup could not be read, or what it holds could not be saved. Only
// the newer-format message is translated.
struct TransferError {
    enum class Kind { tooNew, unreadable, empty, tooLarge, notSaved };

    Kind kind = Kind::unreadable;
    // The archive's format, for tooNew.
    qint64 version = 0;
    // Why the store refused the backup's records, for notSaved.
    StoreFileError storeError = StoreFileError::notWritten;

    static TransferError tooNew(qint64 version) { return {Kind::tooNew, version}; }
    static TransferError unreadable() { return {Kind::unreadable, 0}; }
    static TransferError empty() { return {Kind::empty, 0}; }
    static TransferError tooLarge() { return {Kind::tooLarge, 0}; }
    static TransferError notSaved(StoreFileError why) { return {Kind::notSaved, 0, why}; }

    QString message() const;

    bool operator==(const TransferError&) const = default;
};
