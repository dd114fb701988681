#include "OrvalinCore/Support/OutsideName.h"

#include "OrvalinCore/Support/UnicodeText.h"

namespace {

bool isLineOrTab(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == 0x85 || c == 0x2028
        || c == 0x2029;
}

bool isDirectionControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString OutsideName::cleaned(QStringView name)
{
    // Measured only as far as the bound needs: a name may be megabytes long.
    const QStringView kept = name.left(qsizetype(longest) * 32);
    QString clean;
    clean.reserve(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const char16_t unit = kept[i].unicode();
        // A carriage return and its line feed are one line break.
        if (unit == u'\r' && i + 1 < kept.size() && kept[i + 1] == u'\n')
            continue;
        if (isLineOrTab(unit))
            clean += u' ';
        else if (!isControl(unit) && !isDirectionControl(unit))
            clean += kept[i];
    }
    clean = clean.trimmed();
    const bool cut = kept.size() < name.size();
    const QString shortened = UnicodeText::shortened(clean, longest, longest - 1, QStringLiteral("\u2026"));
    if (cut && shortened == clean)
        return UnicodeText::prefix(clean, longest - 1) + QStringLiteral("\u2026");
    return shortened;
}
