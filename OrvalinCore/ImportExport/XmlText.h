#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

// Picks text out of office XML with regular expressions, without building a
// tree: the few elements that carry prompt text are all that is needed.
class XmlText {
public:
    using Visit = std::function<void(const QRegularExpressionMatch&)>;
    using VisitWhile = std::function<bool(const QRegularExpressionMatch&)>;

    // "." matches line breaks; case matters. A pattern that does not compile
    // matches nothing.
    static QRegularExpression pattern(const QString& text);
    // Every match left to right, without holding them all at once: a large
    // part of a document can hold millions of tags.
    static void forEachMatch(const QRegularExpression& pattern, const QString& text, const Visit& visit);
    // The same, until a visit answers false.
    static void forEachMatchWhile(const QRegularExpression& pattern, const QString& text, const VisitWhile& visit);

    // The pattern of a double-quoted attribute value; the name is literal text.
    static QRegularExpression attributePattern(const QString& name);
    static std::optional<QString> attribute(const QRegularExpression& attributePattern, const QString& tag);
    static std::optional<QString> attribute(const QString& name, const QString& tag);
    // The unescaped text of every <t> element, joined.
    static QString textRuns(const QString& xml);
    // Undoes one level of the five named entities and of numeric references.
    static QString unescape(const QString& text);
};
