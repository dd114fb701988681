/*
 * Reads a JSON text by recursive descent into a tree that keeps array items and object members in
 * the order written. parse looks at the first character of a value and hands over to the matching
 * reader; arrays and objects call parse again for what they hold. The readers share the position
 * m_i: each begins on its value's first character and, on success, leaves m_i just past the value.
 * A failure is an empty optional passed straight up, so a text gives a whole tree or nothing.
 */
#include "OrvalinCore/Storage/OrderedJson.h"

#include <QRegularExpression>

namespace {

// The byte order mark 0xFEFF counts as whitespace, so a text that begins with one still parses.
bool isWhitespace(char32_t c)
{
    return c == U' ' || c == U'\n' || c == U'\r' || c == U'\t' || c == 0xFEFF;
}

bool endsToken(char32_t c)
{
    return c == U',' || c == U']' || c == U'}' || c == U' ' || c == U'\n' || c == U'\r' || c == U'\t';
}

bool isNumber(const QString& token)
{
    static const QRegularExpression number(
        QStringLiteral("^-?(?:0|[1-9][0-9]*)(?:\\.[0-9]+)?(?:[eE][+-]?[0-9]+)?$"));
    return number.match(token).hasMatch();
}

int hexValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    if (c >= U'a' && c <= U'f')
        return int(c - U'a') + 10;
    if (c >= U'A' && c <= U'F')
        return int(c - U'A') + 10;
    return -1;
}

void append(QString& out, char32_t scalar)
{
    out += QString::fromUcs4(&scalar, 1);
}

// Depth is counted on every way into and out of `parse`.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

// Splitting into whole code points lets one index step over one character, even one that takes two
// UTF-16 units.
OrderedJson::OrderedJson(const QString& text)
{
    const QList<uint> scalars = text.toUcs4();
    m_chars.assign(scalars.begin(), scalars.end());
}

std::optional<OrderedJson::Value> OrderedJson::parseDocument(const QString& text)
{
    OrderedJson state(text);
    auto value = state.parse();
    if (!value)
        return std::nullopt;
    // Only whitespace may follow the value: "{} x" is refused as a whole.
    state.skip();
    if (!state.atEnd())
        return std::nullopt;
    return value;
}

void OrderedJson::skip()
{
    while (!atEnd() && isWhitespace(m_chars[m_i]))
        ++m_i;
}

std::optional<OrderedJson::Value> OrderedJson::parse()
{
    // Counts this call before the limit is checked. The limit bounds the recursion, since a long
    // run of "[" would otherwise use up the stack.
    const DepthGuard guard(m_depth);
    if (m_depth > maximumDepth)
        return std::nullopt;
    skip();
    if (atEnd())
        return std::nullopt;
    switch (m_chars[m_i]) {
    case U'"': {
        auto text = string();
        if (!text)
            return std::nullopt;
        return Value{std::move(*text)};
    }
    case U'[':
        return parseArray();
    case U'{':
        return parseObject();
    default:
        return parseToken();
    }
}

std::optional<OrderedJson::Value> OrderedJson::parseArray()
{
    ++m_i;
    skip();
    Array items;
    if (isAt(U']')) {
        ++m_i;
        return Value{std::move(items)};
    }
    for (;;) {
        // After a comma another item must follow: in "[1,]" parse meets "]", parseToken reads an
        // empty token, and the array is refused.
        auto item = parse();
        if (!item)
            return std::nullopt;
        items.push_back(std::move(*item));
        skip();
        if (isAt(U',')) {
            ++m_i;
        } else if (isAt(U']')) {
            ++m_i;
            return Value{std::move(items)};
        } else {
            return std::nullopt;
        }
    }
}

std::optional<OrderedJson::Value> OrderedJson::parseObject()
{
    ++m_i;
    skip();
    Object pairs;
    if (isAt(U'}')) {
        ++m_i;
        return Value{std::move(pairs)};
    }
    for (;;) {
        auto key = string();
        if (!key)
            return std::nullopt;
        skip();
        if (!isAt(U':'))
            return std::nullopt;
        ++m_i;
        auto value = parse();
        if (!value)
            return std::nullopt;
        // Pairs are appended without a look at earlier keys, so a repeated key stays in the list
        // twice.
        pairs.emplace_back(std::move(*key), std::move(*value));
        skip();
        if (isAt(U',')) {
            ++m_i;
            skip();
        } else if (isAt(U'}')) {
            ++m_i;
            return Value{std::move(pairs)};
        } else {
            return std::nullopt;
        }
    }
}

std::optional<OrderedJson::Value> OrderedJson::parseToken()
{
    const std::size_t start = m_i;
    while (!atEnd() && !endsToken(m_chars[m_i]))
        ++m_i;
    const QString token = QString::fromUcs4(m_chars.data() + start, qsizetype(m_i - start));
    if (token == u"true" || token == u"false" || token == u"null" || isNumber(token))
        return Value{Other{}};
    return std::nullopt;
}

std::optional<QString> OrderedJson::string()
{
    if (!isAt(U'"'))
        return std::nullopt;
    ++m_i;
    QString out;
    std::optional<char32_t> pendingHigh;
    while (!atEnd()) {
        const char32_t c = m_chars[m_i++];
        if (c == U'"')
            return out;
        if (c == U'\\') {
            if (!escape(out, pendingHigh))
                return std::nullopt;
            continue;
        }
        // A plain character between two surrogate escapes breaks the pair, so the waiting high
        // half is dropped.
        pendingHigh.reset();
        append(out, c);
    }
    return std::nullopt;
}

// Reads what follows a backslash. A character outside JSON's high range is written at once, while
// a high surrogate waits in pendingHigh for the very next escape. A half without its partner
// writes nothing and is no error.
bool OrderedJson::escape(QString& out, std::optional<char32_t>& pendingHigh)
{
    if (atEnd())
        return false;
    const char32_t c = m_chars[m_i++];
    if (c != U'u') {
        pendingHigh.reset();
        switch (c) {
        case U'b': out += QChar(0x08); break;
        case U'f': out += QChar(0x0C); break;
        case U'n': out += u'\n'; break;
        case U'r': out += u'\r'; break;
        case U't': out += u'\t'; break;
        // Covers the quote, backslash and slash, which stand for themselves; an unknown escape
        // also gives its own letter.
        default: append(out, c);
        }
        return true;
    }
    // m_i never passes the end, so this unsigned subtraction cannot wrap round.
    if (m_chars.size() - m_i < 4)
        return false;
    char32_t value = 0;
    for (int k = 0; k < 4; ++k) {
        const int digit = hexValue(m_chars[m_i + k]);
        if (digit < 0)
            return false;
        value = value * 16 + char32_t(digit);
    }
    m_i += 4;
    if (value >= 0xD800 && value <= 0xDBFF) {
        pendingHigh = value;
        return true;
    }
    if (value >= 0xDC00 && value <= 0xDFFF) {
        // For D83D then DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (pendingHigh)
            append(out, 0x10000 + ((*pendingHigh - 0xD800) << 10) + (value - 0xDC00));
        pendingHigh.reset();
        return true;
    }
    pendingHigh.reset();
    append(out, value);
    return true;
}
