#include "OrvalinCore/Support/JsonDocument.h"

#include <simdjson.h>

#include <QHash>

#include <atomic>
#include <cmath>
#include <cstring>

namespace {
static_assert(sizeof(simdjson::dom::element) <= 16);
static_assert(alignof(simdjson::dom::element) <= 8);

const simdjson::dom::element& elementOf(const unsigned char* storage)
{
    return *std::launder(reinterpret_cast<const simdjson::dom::element*>(storage));
}

QString qstringOf(std::string_view utf8)
{
    // Qt takes a leading U+FEFF for a byte-order mark and drops it; inside a
    // JSON string it is a character of the text, as often as it stands there.
    static constexpr std::string_view mark = "\xEF\xBB\xBF";
    qsizetype marks = 0;
    while (utf8.starts_with(mark)) {
        utf8.remove_prefix(mark.size());
        ++marks;
    }
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (marks > 0)
        text.prepend(QString(marks, QChar(0xFEFF)));
    return text;
}
} // namespace

template <class Element>
JsonElement JsonElement::of(const Element& element)
{
    JsonElement result;
    new (result.m_storage) Element(element);
    return result;
}

struct JsonDocument::Impl {
    simdjson::dom::parser parser{simdjson::SIMDJSON_MAXSIZE_BYTES};
    simdjson::dom::element root;
};

namespace {
// A parser that grew past this for one huge text is let go rather than kept.
constexpr std::size_t keptCapacity = std::size_t(64) << 20;

std::atomic<bool> keepsParsers = true;

bool keeps(std::size_t capacity)
{
    return keepsParsers.load(std::memory_order_relaxed) && capacity <= keptCapacity;
}
} // namespace

void JsonDocument::keepParsers(bool keep)
{
    keepsParsers = keep;
}

// One parser a thread is kept for the next document: a new one allocates and
// first touches buffers larger than the text, which costs many times the
// parse of a large store file.
std::unique_ptr<JsonDocument::Impl>& JsonDocument::spareParser()
{
    thread_local std::unique_ptr<Impl> spare;
    return spare;
}

JsonDocument::JsonDocument(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

JsonDocument::~JsonDocument()
{
    if (m_impl && keeps(m_impl->parser.capacity()))
        spareParser() = std::move(m_impl);
}

std::optional<JsonDocument> JsonDocument::parse(const QByteArray& text, QString* error)
{
    std::unique_ptr<Impl> impl = std::move(spareParser());
    if (!impl)
        impl = std::make_unique<Impl>();
    const std::size_t needed = static_cast<std::size_t>(text.size()) + 1;
    if (impl->parser.capacity() < needed
        && impl->parser.allocate(needed, maximumDepth) != simdjson::SUCCESS) {
        if (error)
            *error = QStringLiteral("The JSON text is too large to read.");
        return std::nullopt;
    }
    const auto result = impl->parser.parse(text.constData(), static_cast<std::size_t>(text.size()));
    if (result.error() != simdjson::SUCCESS) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(result.error()));
        return std::nullopt;
    }
    impl->root = result.value_unsafe();
    return JsonDocument(std::move(impl));
}

namespace {

// The text with the padding the on-demand reader reads past its end: in
// place where its memory runs on far enough (whatever those bytes hold), else
// copied. A store file is read with room to spare, and at 50,000 vanels the
// copy would be 30 MB more memory.
simdjson::padded_string_view padded(const QByteArray& text, std::vector<char>& buffer)
{
    const std::size_t size = static_cast<std::size_t>(text.size());
    // A shared copy, only to ask how far its memory runs (it is not changed).
    QByteArray same = text;
    if (same.data_ptr().freeSpaceAtEnd() >= qsizetype(simdjson::SIMDJSON_PADDING))
        return simdjson::padded_string_view(text.constData(), size, size + simdjson::SIMDJSON_PADDING);
    if (buffer.size() < size + simdjson::SIMDJSON_PADDING)
        buffer = std::vector<char>(size + simdjson::SIMDJSON_PADDING);
    std::memcpy(buffer.data(), text.constData(), size);
    return simdjson::padded_string_view(buffer.data(), size, buffer.size());
}
} // namespace

std::optional<std::vector<JsonDocument::Span>> JsonDocument::arrayItems(const QByteArray& text)
{
    // Kept for the next text, as the DOM parser is.
    thread_local std::unique_ptr<simdjson::ondemand::parser> keptParser;
    thread_local std::vector<char> keptBuffer;
    std::unique_ptr<simdjson::ondemand::parser> parser = std::move(keptParser);
    if (!parser)
        parser = std::make_unique<simdjson::ondemand::parser>();
    std::vector<char> buffer = std::move(keptBuffer);
    const simdjson::padded_string_view json = padded(text, buffer);
    const char* const start = json.data();
    std::optional<std::vector<Span>> spans;
    simdjson::ondemand::document document;
    simdjson::ondemand::array array;
    if (parser->iterate(json).get(document) == simdjson::SUCCESS
        && document.get_array().get(array) == simdjson::SUCCESS) {
        spans.emplace();
        for (auto item : array) {
            simdjson::ondemand::object object;
            std::string_view raw;
            if (item.get_object().get(object) != simdjson::SUCCESS
                || object.raw_json().get(raw) != simdjson::SUCCESS) {
                spans.reset();
                break;
            }
            // The raw text runs on to the next separator.
            while (!raw.empty() && JsonDocument::isSpace(raw.back()))
                raw.remove_suffix(1);
            spans->push_back({raw.data() - start, static_cast<qsizetype>(raw.size())});
        }
        // Past the array's end lies nothing but space.
        if (spans && document.current_location().error() != simdjson::OUT_OF_BOUNDS)
            spans.reset();
    }
    if (keeps(parser->capacity()) && keeps(buffer.size())) {
        keptParser = std::move(parser);
        keptBuffer = std::move(buffer);
    }
    return spans;
}

JsonElement JsonDocument::root() const
{
    return JsonElement::of(m_impl->root);
}

JsonElement::Type JsonElement::type() const
{
    using simdjson::dom::element_type;
    switch (elementOf(m_storage).type()) {
    case element_type::ARRAY: return Type::Array;
    case element_type::OBJECT: return Type::Object;
    case element_type::INT64: return Type::Integer;
    case element_type::UINT64: return Type::Integer;
    case element_type::DOUBLE: return Type::Double;
    case element_type::STRING: return Type::String;
    case element_type::BOOL: return Type::Bool;
    case element_type::NULL_VALUE: return Type::Null;
    }
    return Type::Null;
}

std::optional<bool> JsonElement::toBool() const
{
    bool value = false;
    if (elementOf(m_storage).get_bool().get(value) != simdjson::SUCCESS)
        return std::nullopt;
    return value;
}

namespace {
// A hand-edited file may write a whole number as 1.0 or 1e2; a real fraction,
// or a number past the 64-bit range, is no integer.
std::optional<qint64> wholeNumber(double value)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(value >= -limit && value < limit) || std::trunc(value) != value)
        return std::nullopt;
    return static_cast<qint64>(value);
}
} // namespace

std::optional<qint64> JsonElement::toInteger() const
{
    const auto& element = elementOf(m_storage);
    if (element.type() == simdjson::dom::element_type::DOUBLE)
        return wholeNumber(element.get_double().value_unsafe());
    int64_t value = 0;
    if (element.get_int64().get(value) != simdjson::SUCCESS)
        return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<double> JsonElement::toDouble() const
{
    double value = 0;
    if (elementOf(m_storage).get_double().get(value) != simdjson::SUCCESS)
        return std::nullopt;
    return value;
}

std::optional<std::string_view> JsonElement::toUtf8() const
{
    std::string_view value;
    if (elementOf(m_storage).get_string().get(value) != simdjson::SUCCESS)
        return std::nullopt;
    return value;
}

std::optional<QString> JsonElement::toString() const
{
    const auto utf8 = toUtf8();
    if (!utf8)
        return std::nullopt;
    return qstringOf(*utf8);
}

std::optional<JsonElement> JsonElement::member(std::string_view key) const
{
    simdjson::dom::object object;
    if (elementOf(m_storage).get_object().get(object) != simdjson::SUCCESS)
        return std::nullopt;
    // A key given twice takes its last value, as the programs that write our
    // files' neighbours read it.
    std::optional<JsonElement> found;
    for (const auto field : object) {
        if (field.key == key)
            found = of(field.value);
    }
    return found;
}

std::vector<JsonElement> JsonElement::elements() const
{
    std::vector<JsonElement> result;
    forEachElement([&](const JsonElement& element) {
        result.push_back(element);
        return true;
    });
    return result;
}

bool JsonElement::forEachElement(const std::function<bool(const JsonElement&)>& visit) const
{
    simdjson::dom::array array;
    if (elementOf(m_storage).get_array().get(array) != simdjson::SUCCESS)
        return false;
    for (simdjson::dom::element value : array) {
        if (!visit(of(value)))
            return false;
    }
    return true;
}

bool JsonElement::forEachMember(
    const std::function<bool(std::string_view, const JsonElement&)>& visit) const
{
    simdjson::dom::object object;
    if (elementOf(m_storage).get_object().get(object) != simdjson::SUCCESS)
        return false;
    for (const auto field : object) {
        if (!visit(field.key, of(field.value)))
            return false;
    }
    return true;
}

std::vector<std::pair<QString, JsonElement>> JsonElement::members() const
{
    std::vector<std::pair<QString, JsonElement>> result;
    simdjson::dom::object object;
    if (elementOf(m_storage).get_object().get(object) != simdjson::SUCCESS)
        return result;
    // A repeated key keeps its first place and takes its last value.
    QHash<QString, std::size_t> placeOf;
    for (const auto field : object) {
        QString key = qstringOf(field.key);
        if (const auto place = placeOf.constFind(key); place != placeOf.cend()) {
            result[*place].second = of(field.value);
            continue;
        }
        placeOf.insert(key, result.size());
        result.emplace_back(std::move(key), of(field.value));
    }
    return result;
}

JsonValue JsonElement::toValue() const
{
    const auto& element = elementOf(m_storage);
    switch (element.type()) {
    case simdjson::dom::element_type::NULL_VALUE:
        return JsonValue();
    case simdjson::dom::element_type::BOOL:
        return JsonValue(*toBool());
    case simdjson::dom::element_type::INT64:
        return JsonValue(static_cast<qint64>(int64_t(element)));
    case simdjson::dom::element_type::UINT64:
        // Too large for a signed integer: keep it as a number rather than wrap it.
        return JsonValue(static_cast<double>(uint64_t(element)));
    case simdjson::dom::element_type::DOUBLE:
        return JsonValue(double(element));
    case simdjson::dom::element_type::STRING:
        return JsonValue(*toString());
    case simdjson::dom::element_type::ARRAY: {
        JsonArray array;
        forEachElement([&](const JsonElement& item) {
            array.push_back(item.toValue());
            return true;
        });
        return JsonValue(std::move(array));
    }
    case simdjson::dom::element_type::OBJECT: {
        // Of a repeated key the last value counts, in the place of the first,
        // as the JavaScript and Python readers of the same texts take it.
        JsonValue object{JsonObject{}};
        for (const auto& [key, value] : members())
            object.set(key, value.toValue());
        return object;
    }
    }
    return JsonValue();
}
