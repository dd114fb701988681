/*
 * Reads rich text in one pass over its bytes. plainText() checks the opening, then RtfReader sends
 * backslashes to control() and plain bytes to byte(), while braces push and pop a Group, so that
 * settings pass inward and end with their group. The handlers share the position m_at and move it
 * past what they consume. Characters to keep go through output(), which drops them in a hidden
 * group.
 */
#include "OrvalinServices/Documents/RtfText.h"

#include <QSet>

#include <vector>

namespace {

// The parameter is empty when no digits follow the name, which keeps a bare word apart from one
// with a 0.
struct ControlWord {
    QByteArray name;
    std::optional<int> parameter;
};

// Any of these words hides the group it stands in, and groups opened inside that one inherit the
// hiding. Names match by exact case.
const QSet<QByteArray>& hiddenDestinations()
{
    static const QSet<QByteArray> names{
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "objdata", "themedata",
        "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable",
        "listoverridetable", "rsidtbl", "generator", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
        "fldinst", "bkmkstart", "bkmkend", "filetbl", "revtbl", "pgdsctbl", "mmathPr", "userprops",
        "docvar", "nonshppict", "shpinst", "falt", "panose", "template", "xe", "tc", "pnseclvl",
        "protusertbl", "wgrffmtfilter", "fchars", "lchars", "operator", "author", "title",
    };
    return names;
}

// A null character means the word stands for no text.
QChar specialCharacter(const QByteArray& name)
{
    static const std::pair<const char*, char16_t> table[] = {
        {"emdash", u'\u2014'}, {"endash", u'\u2013'}, {"emspace", u'\u2003'},
        {"enspace", u'\u2002'}, {"qmspace", u'\u2005'}, {"bullet", u'\u2022'},
        {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'}, {"par", u'\n'}, {"line", u'\n'}, {"sect", u'\n'},
        {"page", u'\n'}, {"row", u'\n'}, {"tab", u'\t'}, {"cell", u'\t'}, {"nestcell", u'\t'},
    };
    for (const auto& [word, character] : table) {
        if (name == word)
            return QChar(character);
    }
    return QChar();
}

// Windows 1252 differs from ISO Latin 1 only in 0x80-0x9F.
QChar windows1252(uchar byte)
{
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(high[byte - 0x80]);
    return QChar(byte);
}

// Gives -1 for anything but a hex digit.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

class RtfReader {
public:
    explicit RtfReader(const QByteArray& rtf) : m_rtf(rtf) {}

    std::optional<QString> read()
    {
        while (m_at < m_rtf.size()) {
            const char c = m_rtf[m_at++];
            if (c == '{') {
                // The base group counts too, so 999 open braces pass and the 1000th is refused.
                if (int(m_groups.size()) >= RtfText::deepestGroup)
                    return std::nullopt;
                // The new group starts as a copy of the one around it, so hiding and the fallback
                // count carry inward.
                m_groups.push_back(m_groups.back());
                // A fallback does not reach across a brace, so a count still pending is dropped.
                m_skipAfterUnicode = 0;
            } else if (c == '}') {
                // The base group stays, so that back() is valid even after surplus closing braces.
                if (m_groups.size() > 1)
                    m_groups.pop_back();
                m_skipAfterUnicode = 0;
            } else if (c == '\\') {
                control();
            } else if (c != '\r' && c != '\n') {
                // Bare line ends are only layout of the file and are left out; breaks in the text
                // come as control words or an escaped line end.
                byte(uchar(c));
            }
        }
        return m_text;
    }

private:
    struct Group {
        bool hidden = false;
        // How many characters after a Unicode escape repeat it for older readers; 1 until a "uc"
        // word says otherwise.
        int unicodeFallback = 1;
    };

    void output(QChar c)
    {
        if (!m_groups.back().hidden)
            m_text += c;
    }

    // A character in the document's code page, unless it stands in for a
    // Unicode escape just read.
    void byte(uchar value)
    {
        if (m_skipAfterUnicode > 0) {
            --m_skipAfterUnicode;
            return;
        }
        output(m_codePage == 1252 ? windows1252(value) : QChar(value));
    }

    void control()
    {
        if (m_at >= m_rtf.size())
            return;
        const char c = m_rtf[m_at];
        if (isLetter(c)) {
            word(readWord());
            return;
        }
        ++m_at;
        switch (c) {
        case '\'': hexByte(); break;
        case '\\': case '{': case '}': byte(uchar(c)); break;
        case '~': symbol(QChar(0x00A0)); break;
        case '_': symbol(QChar(0x2011)); break;
        // Marks a destination that readers may ignore; the whole group is hidden, whatever word
        // follows.
        case '*': m_groups.back().hidden = true; break;
        case '\n': case '\r': symbol(QChar(u'\n')); break;
        default: break;
        }
    }

    void symbol(QChar c)
    {
        if (m_skipAfterUnicode > 0) {
            --m_skipAfterUnicode;
            return;
        }
        output(c);
    }

    void hexByte()
    {
        if (m_at + 1 >= m_rtf.size())
            return;
        const int high = hexValue(m_rtf[m_at]);
        const int low = hexValue(m_rtf[m_at + 1]);
        // Both characters are consumed even when they are not hex digits. For "e9" the byte is 14
        // * 16 + 9 = 233.
        m_at += 2;
        if (high >= 0 && low >= 0)
            byte(uchar(high * 16 + low));
    }

    ControlWord readWord()
    {
        ControlWord word;
        while (m_at < m_rtf.size() && isLetter(m_rtf[m_at]) && word.name.size() < 32)
            word.name += m_rtf[m_at++];
        const bool negative = m_at < m_rtf.size() && m_rtf[m_at] == '-';
        const qsizetype digitsStart = m_at + (negative ? 1 : 0);
        qsizetype end = digitsStart;
        qint64 value = 0;
        // Ten digits at most keep the value within 64 bits; the clamp then brings 9999999999 down
        // to 2147483647.
        while (end < m_rtf.size() && isDigit(m_rtf[end]) && end - digitsStart < 10) {
            value = value * 10 + (m_rtf[end] - '0');
            ++end;
        }
        // A minus sign is consumed only with digits after it; otherwise it stays in the text.
        if (end > digitsStart) {
            word.parameter = int(std::clamp<qint64>(negative ? -value : value, -2147483647, 2147483647));
            m_at = end;
        }
        // One space after a control word is its delimiter and not text; a second one is kept.
        if (m_at < m_rtf.size() && m_rtf[m_at] == ' ')
            ++m_at;
        return word;
    }

    void word(const ControlWord& word)
    {
        if (hiddenDestinations().contains(word.name)) {
            m_groups.back().hidden = true;
        } else if (word.name == "u" && word.parameter) {
            unicode(*word.parameter);
        } else if (word.name == "uc" && word.parameter) {
            m_groups.back().unicodeFallback = std::max(0, *word.parameter);
        } else if (word.name == "ansicpg" && word.parameter) {
            m_codePage = *word.parameter;
        } else if (word.name == "bin" && word.parameter) {
            // Raw binary data may hold braces and backslashes, so it is jumped over instead of
            // parsed.
            m_at += std::max(0, *word.parameter);
        } else if (const QChar special = specialCharacter(word.name); !special.isNull()) {
            symbol(special);
        } else if (m_skipAfterUnicode > 0) {
            // A word that gives no text still uses up one place of a pending fallback.
            --m_skipAfterUnicode;
        }
    }

    // Values above 32767 are written negative.
    void unicode(int value)
    {
        // For example, -4064 becomes 61472. A character beyond 0xFFFF comes as two escapes, whose
        // surrogate halves join up in the UTF-16 text.
        const int unit = value < 0 ? value + 65536 : value;
        if (unit >= 0 && unit <= 0xFFFF)
            output(QChar(char16_t(unit)));
        // Set even when nothing was output, so that the fallback of a hidden or out-of-range
        // escape does not show up as text.
        m_skipAfterUnicode = m_groups.back().unicodeFallback;
    }

    // Held by reference: the bytes must outlive the reader.
    const QByteArray& m_rtf;
    qsizetype m_at = 0;
    std::vector<Group> m_groups{Group()};
    int m_skipAfterUnicode = 0;
    int m_codePage = 1252;
    QString m_text;
};

} // namespace

std::optional<QString> RtfText::plainText(const QByteArray& rtf)
{
    if (!rtf.startsWith("{\\rtf"))
        return std::nullopt;
    return RtfReader(rtf).read();
}
