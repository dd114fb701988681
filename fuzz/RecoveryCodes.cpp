// Recovery codes typed by users, in any grouping and case: a code that reads
// shows in a grouped form that reads as the same code.
#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    const QString text = input.restText();
    const auto code = RecoveryCode::fromText(text);
    if (!code)
        return 0;
    fuzzCheck(code->value().size() == RecoveryCode::length, "a code has its whole length", text.toUtf8());
    for (const QChar c : code->value())
        fuzzCheck(RecoveryCode::alphabet.contains(c), "a code holds only its alphabet", text.toUtf8());
    const auto again = RecoveryCode::fromText(code->grouped());
    fuzzCheck(again.has_value() && *again == *code, "a grouped code reads as the same code", text.toUtf8());
    return 0;
}
