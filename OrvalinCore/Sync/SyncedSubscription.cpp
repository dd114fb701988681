/*
 * Derives a subscription's id and a readable name from the pack id alone, and lists the record's
 * JSON fields.
 */
#include "OrvalinCore/Sync/SyncedSubscription.h"

#include "OrvalinCore/Support/Crypto.h"
#include "OrvalinCore/Support/UnicodeText.h"

QUuid SyncedSubscription::recordID(const QString& packID)
{
    // SHA-256 gives 32 bytes and a UUID holds 16, hence the cut.
    QByteArray bytes = Crypto::sha256(QByteArrayLiteral("orvalin-pack:") + packID.toUtf8()).left(16);
    // Keeps the low four bits and sets the high four to 5: 0xAB becomes 0x5B.
    bytes[6] = static_cast<char>(0x50 | (bytes[6] & 0x0F));
    // Keeps the low six bits below a leading binary 10: 0xFF becomes 0xBF.
    bytes[8] = static_cast<char>(0x80 | (bytes[8] & 0x3F));
    return QUuid::fromRfc4122(bytes);
}

QString SyncedSubscription::name(const QString& packID)
{
    QString words = packID;
    words.replace(u'-', u' ').replace(u'_', u' ').replace(u'.', u' ');
    const QString first = UnicodeText::prefix(words, 1);
    // Skips first.size() units, not one, because a character can take several UTF-16 units.
    return first.toUpper() + words.mid(first.size()) + QStringLiteral(" pack");
}

const JsonRecord<SyncedSubscription>& SyncedSubscription::jsonRecord()
{
    static const JsonRecord<SyncedSubscription> record = JsonRecord<SyncedSubscription>()
        .field("id", &SyncedSubscription::id)
        .field("packID", &SyncedSubscription::packID)
        .field("revision", &SyncedSubscription::revision)
        .field("updatedAt", &SyncedSubscription::updatedAt)
        .field("deletedAt", &SyncedSubscription::deletedAt);
    return record;
}
