/*
 * Makes pairing invites, writes them as links and reads such links back. link() and fromLink()
 * mirror each other: prefix, id, a dot, then the secret, with the prefix alone telling a sign-in
 * invite from a pairing one. Reading checks the shape of the text before it decodes the secret,
 * and gives no invite when a check fails.
 */
#include "OrvalinCore/Models/Account/PairInvite.h"

#include "OrvalinCore/Support/Crypto.h"

namespace {

constexpr qsizetype idLength = 32;
// Longer base64 than this cannot hold a 32-byte secret; nothing longer is decoded.
constexpr qsizetype secretTextLimit = 64;

// Digits and a to f, in either width; upper case is refused.
bool isLowerHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= 0xFF10 && u <= 0xFF19)
        || (u >= 0xFF41 && u <= 0xFF46);
}

bool isLowerHexId(QStringView text)
{
    if (text.size() != idLength)
        return false;
    for (const QChar c : text) {
        if (!isLowerHexDigit(c))
            return false;
    }
    return true;
}

} // namespace

const QString PairInvite::pairPrefix = QStringLiteral("orvalin://pair#");
const QString PairInvite::signInPrefix = QStringLiteral("orvalin://signin#");

PairInvite PairInvite::make(bool signIn, RandomSource& random)
{
    QString id;
    // Each byte becomes two hex digits, so 16 bytes give the 32 digits that isLowerHexId() asks
    // for.
    for (qsizetype i = 0; i < idByteCount; ++i)
        id += QString::fromLatin1(random.bytes(1).toHex());
    QByteArray secret;
    for (qsizetype i = 0; i < secretLength; ++i)
        secret += random.bytes(1);
    return {id, secret, signIn};
}

QString PairInvite::link() const
{
    return (isSignIn ? signInPrefix : pairPrefix) + id + u'.' + base64URL(secret);
}

bool PairInvite::isLink(const QString& text)
{
    return text.startsWith(pairPrefix) || text.startsWith(signInPrefix);
}

std::optional<PairInvite> PairInvite::fromLink(const QString& text)
{
    const bool signIn = text.startsWith(signInPrefix);
    const QString& prefix = signIn ? signInPrefix : pairPrefix;
    // Without the sign-in prefix it is the pair prefix that is tested, so a text with neither
    // stops here.
    if (!text.startsWith(prefix))
        return std::nullopt;

    QStringView rest = QStringView(text).mid(prefix.size());
    // Dots ahead of the id are dropped: after the prefix, "..ab.x" is split into "ab" and "x".
    while (rest.startsWith(u'.'))
        rest = rest.mid(1);
    const qsizetype dot = rest.indexOf(u'.');
    if (dot <= 0)
        return std::nullopt;
    const QStringView id = rest.left(dot);
    const QStringView secretText = rest.mid(dot + 1);
    // Only the first dot after the id splits, so a further one stays in the secret's text and
    // fails the decoding.
    if (secretText.isEmpty() || secretText.size() > secretTextLimit || !isLowerHexId(id))
        return std::nullopt;

    const auto secret = data(secretText.toString());
    if (!secret || secret->size() != secretLength)
        return std::nullopt;
    return PairInvite{id.toString(), *secret, signIn};
}

QString PairInvite::base64URL(const QByteArray& data)
{
    return QString::fromLatin1(
        data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QByteArray> PairInvite::data(const QString& base64URL)
{
    QString text = base64URL;
    text.replace(u'-', u'+').replace(u'_', u'/');
    // The decoder gets whole groups of four: a 32-byte secret comes as 43 characters and takes one
    // "=" to make 44.
    while (text.size() % 4 != 0)
        text.append(u'=');
    // Checked before toLatin1(), which cannot represent every character.
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

bool operator==(const PairInvite& a, const PairInvite& b)
{
    // Compared ahead of the other fields, so that a differing id does not skip it.
    const bool sameSecret = Crypto::constantTimeEquals(a.secret, b.secret);
    return sameSecret && a.id == b.id && a.isSignIn == b.isSignIn;
}
