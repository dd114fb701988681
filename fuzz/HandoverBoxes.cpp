// Handover boxes that arrive with a pairing: a box opens only with the secret
// it was sealed with, gives back exactly what was sealed, and no changed byte
// opens; a box from anywhere else never breaks the opening.
#include "OrvalinCore/Models/Account/PairHandover.h"
#include "OrvalinCore/Support/Crypto.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

namespace {

QByteArray secretOf(char fill) { return QByteArray(32, fill); }

void checkSealed(FuzzInput& input)
{
    const quint8 flip = input.takeByte();
    const qsizetype at = input.takeByte();
    const QString text = input.restText();
    const QByteArray secret = secretOf('k');
    const auto box = PairHandover::seal(text, secret, QByteArray(Crypto::aesGcmNonceLength, '\x01'));
    fuzzCheck(box.has_value(), "any text can be sealed", text.toUtf8());
    fuzzCheck(PairHandover::open(*box, secret) == text, "a box opens to what was sealed", text.toUtf8());
    fuzzCheck(!PairHandover::open(*box, secretOf('j')), "a box does not open with another secret", text.toUtf8());
    QByteArray changed = QByteArray::fromBase64(box->toLatin1());
    changed[at % changed.size()] = static_cast<char>(changed[at % changed.size()] ^ (flip | 1));
    fuzzCheck(!PairHandover::open(QString::fromLatin1(changed.toBase64()), secret),
              "a changed box does not open", text.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    if (input.choose(2) == 0) {
        checkSealed(input);
        return 0;
    }
    const QString box = QString::fromLatin1(input.rest());
    // Opening a box made without the secret would mean forging its tag.
    fuzzCheck(!PairHandover::open(box, secretOf('k')), "a box not sealed with the secret does not open",
              box.toLatin1());
    return 0;
}
