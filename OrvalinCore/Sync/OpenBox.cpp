/*
 * Passes payloads through SealedText unencrypted and takes the version from the plain bytes, not
 * from the Base64 text, so equal payloads get equal versions without any key.
 */
#include "OrvalinCore/Sync/OpenBox.h"

#include "OrvalinCore/Support/Crypto.h"
#include "OrvalinCore/Sync/SealedText.h"

SyncSealingResult<QString> OpenBox::seal(const QByteArray& plain) const
{
    return SealedText::encode(plain);
}

SyncSealingResult<QByteArray> OpenBox::open(const QString& sealed) const
{
    auto plain = SealedText::decode(sealed);
    if (!plain)
        return SyncSealingError::malformed;
    return std::move(*plain);
}

QString OpenBox::version(const QByteArray& plain) const
{
    return QString::fromLatin1(Crypto::sha256(plain).toHex());
}
