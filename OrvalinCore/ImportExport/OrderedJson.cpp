/*
 * Parses JSON by recursive descent over one text and one shared position. From the first
 * character, parse chooses between string, array, object and token, and arrays and objects call it
 * again for their contents. A failure comes back as an empty optional through all levels, so a
 * broken document gives no partial value. Each reader leaves the position just behind what it
 * read, and the callers skip white space before looking at the next character.
 */
#include "OrvalinCore/ImportExport/OrderedJson.h"

#include <QHash>
#include <QRegularExpression>

namespace {

bool isWhitespace(char16_t c)
{
    // A byte-order mark counts as white space, so one at the start of a text does no harm.
    return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t' || c == 0xFEFF;
}

bool endsToken(char16_t c)
{
    // Quotes and opening brackets do not end a token, so `true"x"` is gathered whole and refused.
    return c == u',' || c == u']' || c == u'}' || c == u' ' || c == u'\n' || c == u'\r' || c == u'\t';
}

bool isNumberToken(QStringView token)
{
    // The strict JSON form: "-0.5e3" passes, while "01", "+1" and "1." do not.
    static const QRegularExpression number(
        QStringLiteral("^-?(?:0|[1-9][0-9]*)(?:\\.[0-9]+)?(?:[eE][+-]?[0-9]+)?$"));
    return number.match(token.toString()).hasMatch();
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return int(c - u'0');
    if (c >= u'a' && c <= u'f')
        return int(c - u'a') + 10;
    if (c >= u'A' && c <= u'F')
        return int(c - u'A') + 10;
    // No digit has this value, so callers test for a negative result.
    return -1;
}

// Keeps a repeated key at its first place with its last value, as the programs
// that write these files read it. Small objects are searched in place; large ones
// get an index so that a file of many keys stays linear.
class ObjectBuilder {
public:
    void add(QString key, OrderedJson::Value value)
    {
        // For the keys a, b, a this leaves a before b, with a holding its second value.
        if (const auto place = placeOf(key)) {
            m_members[*place].value = std::move(value);
            return;
        }
        // The index starts with the 17th distinct key and is kept up from then on. It must be
        // updated before the push: the key is still unmoved, and the size is still the new
        // member's position.
        if (!m_places.isEmpty() || m_members.size() == indexFrom)
            index(key);
        m_members.push_back({std::move(key), std::move(value)});
    }
    OrderedJson::Object take() { return std::move(m_members); }

private:
    static constexpr std::size_t indexFrom = 16;

    std::optional<std::size_t> placeOf(const QString& key) const
    {
        if (!m_places.isEmpty()) {
            const auto found = m_places.constFind(key);
            return found == m_places.cend() ? std::nullopt : std::optional(*found);
        }
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            if (m_members[i].key == key)
                return i;
        }
        return std::nullopt;
    }
    void index(const QString& newKey)
    {
        // The first call also enters the members gathered so far; placeOf relies on the index
        // alone once it is not empty.
        if (m_places.isEmpty()) {
            for (std::size_t i = 0; i < m_members.size(); ++i)
                m_places.insert(m_members[i].key, i);
        }
        m_places.insert(newKey, m_members.size());
    }

    OrderedJson::Object m_members;
    QHash<QString, std::size_t> m_places;
};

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

OrderedJson::OrderedJson(const QString& text) : m_text(text) {}

std::optional<OrderedJson::Value> OrderedJson::parseDocument(const QString& text)
{
    OrderedJson state(text);
    auto value = state.parse();
    if (!value)
        return std::nullopt;
    state.skip();
    // Anything left after the value makes the whole document unreadable, as in `{} x`.
    if (!state.atEnd())
        return std::nullopt;
    return value;
}

void OrderedJson::skip()
{
    while (!atEnd() && isWhitespace(m_text[m_i].unicode()))
        ++m_i;
}

std::optional<OrderedJson::Value> OrderedJson::parse()
{
    // The guard counts this level before the test, so 64 nested values pass and the 65th is
    // refused. This bounds the recursion here and in code that walks the result.
    const DepthGuard guard(m_depth);
    if (m_depth > maximumDepth)
        return std::nullopt;
    skip();
    if (atEnd())
        return std::nullopt;
    switch (m_text[m_i].unicode()) {
    case u'"': {
        auto text = string();
        if (!text)
            return std::nullopt;
        return Value{std::move(*text)};
    }
    case u'[':
        return parseArray();
    case u'{':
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
    if (isAt(u']')) {
        ++m_i;
        return Value{std::move(items)};
    }
    for (;;) {
        // After a comma another value is required: in `[1,]` parse meets the bracket, reads an
        // empty token and fails.
        auto item = parse();
        if (!item)
            return std::nullopt;
        items.push_back(std::move(*item));
        skip();
        if (isAt(u',')) {
            ++m_i;
        } else if (isAt(u']')) {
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
    ObjectBuilder members;
    if (isAt(u'}')) {
        ++m_i;
        return Value{members.take()};
    }
    for (;;) {
        // The key must start exactly here, which is why white space is skipped before the loop and
        // after each comma. A comma before the closing brace fails, since no quote follows.
        auto key = string();
        if (!key)
            return std::nullopt;
        skip();
        if (!isAt(u':'))
            return std::nullopt;
        ++m_i;
        auto value = parse();
        if (!value)
            return std::nullopt;
        members.add(std::move(*key), std::move(*value));
        skip();
        if (isAt(u',')) {
            ++m_i;
            skip();
        } else if (isAt(u'}')) {
            ++m_i;
            return Value{members.take()};
        } else {
            return std::nullopt;
        }
    }
}

std::optional<OrderedJson::Value> OrderedJson::parseToken()
{
    const qsizetype start = m_i;
    while (!atEnd() && !endsToken(m_text[m_i].unicode()))
        ++m_i;
    const QStringView token = QStringView(m_text).mid(start, m_i - start);
    if (token == u"true" || token == u"false" || token == u"null" || isNumberToken(token))
        return Value{Other{}};
    return std::nullopt;
}

std::optional<QString> OrderedJson::string()
{
    if (!isAt(u'"'))
        return std::nullopt;
    ++m_i;
    QString out;
    // A high surrogate read from an escape waits here until the next character shows whether its
    // other half follows.
    std::optional<char16_t> pendingHigh;
    while (!atEnd()) {
        const QChar c = m_text[m_i++];
        if (c == u'"')
            return out;
        if (c == u'\\') {
            if (!escape(out, pendingHigh))
                return std::nullopt;
            continue;
        }
        // An unescaped character breaks a pair, so the waiting half is dropped. Raw line breaks
        // and control characters are copied as they are.
        pendingHigh.reset();
        out += c;
    }
    // The text ended before the closing quote.
    return std::nullopt;
}

bool OrderedJson::escape(QString& out, std::optional<char16_t>& pendingHigh)
{
    if (atEnd())
        return false;
    const QChar c = m_text[m_i++];
    if (c != u'u') {
        pendingHigh.reset();
        switch (c.unicode()) {
        case u'b': out += QChar(0x08); break;
        case u'f': out += QChar(0x0C); break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        // Covers the quote, the backslash and the slash, and lets an unknown escape stand for its
        // own character.
        default: out += c;
        }
        return true;
    }
    // All four digits must be there before the loop reads them without further bounds checks.
    if (m_text.size() - m_i < 4)
        return false;
    char16_t value = 0;
    for (int k = 0; k < 4; ++k) {
        const int digit = hexValue(m_text[m_i + k].unicode());
        if (digit < 0)
            return false;
        value = char16_t(value * 16 + digit);
    }
    m_i += 4;
    // A surrogate escape only counts as half of a pair written as two escapes.
    if (QChar::isHighSurrogate(value)) {
        pendingHigh = value;
        return true;
    }
    if (QChar::isLowSurrogate(value)) {
        if (pendingHigh) {
            out += QChar(*pendingHigh);
            out += QChar(value);
        }
        pendingHigh.reset();
        return true;
    }
    pendingHigh.reset();
    out += QChar(value);
    return true;
}
