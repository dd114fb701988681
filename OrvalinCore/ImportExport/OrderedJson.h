#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// A small lenient-where-it-costs-nothing JSON reader that keeps every object's
// keys in document order (prompt lists list their folders in an order that
// matters) and refuses nesting deeper than `maximumDepth`.
class OrderedJson {
public:
    struct Value;
    struct Member;
    // A repeated key appears once, at its first place, with its last value.
    using Object = std::vector<Member>;
    using Array = std::vector<Value>;
    // true, false, null or a number; which one is not kept.
    struct Other {};

    struct Value {
        std::variant<Object, Array, QString, Other> content;

        const Object* object() const { return std::get_if<Object>(&content); }
        const Array* array() const { return std::get_if<Array>(&content); }
        const QString* string() const { return std::get_if<QString>(&content); }
    };
    // A struct rather than a std::pair: a pair of a type still being declared is
    // refused by some standard libraries.
    struct Member {
        QString key;
        Value value;
    };

    // The top-level value counts as level 1.
    static constexpr int maximumDepth = 64;

    // The one value of the text, with nothing but white space after it.
    static std::optional<Value> parseDocument(const QString& text);

    explicit OrderedJson(const QString& text);

    std::optional<Value> parse();
    void skip();
    std::optional<QString> string();
    bool atEnd() const { return m_i >= m_text.size(); }

private:
    std::optional<Value> parseArray();
    std::optional<Value> parseObject();
    std::optional<Value> parseToken();
    bool escape(QString& out, std::optional<char16_t>& pendingHigh);
    bool isAt(char16_t c) const { return !atEnd() && m_text[m_i] == c; }

    // Read in UTF-16 units: every character the grammar looks at is ASCII, and
    // a pair of surrogates copied unit by unit is the same character, so the
    // text needs no second copy four times its size.
    QString m_text;
    qsizetype m_i = 0;
    int m_depth = 0;
};
