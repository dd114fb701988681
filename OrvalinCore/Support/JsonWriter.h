#pragma once

#include "OrvalinCore/Support/JsonValue.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Writes JSON text as a stream of begin/key/value calls. Records call it from
// their field table, which already walks the fields in sorted key order; whole
// JsonValue trees are sorted here when the style asks for it.
class JsonWriter {
public:
    struct Style {
        bool indented = false;
        bool sortedKeys = true;
        // Writes "/" as "\/", as some peers' encoders do.
        bool escapesSlashes = false;
    };

    // Store files: indented, keys sorted.
    static Style storeFile() { return {true, true, false}; }
    // Wire form: one compact line, keys sorted.
    static Style compact() { return {false, true, false}; }

    explicit JsonWriter(Style style = compact());

    const Style& style() const { return m_style; }

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(QStringView name);
    void key(const char* name) { key(QString::fromUtf8(name)); }

    void null();
    void value(bool b);
    void value(qint64 i);
    void value(int i) { value(static_cast<qint64>(i)); }
    // Non-finite numbers have no JSON form and are written as null.
    void value(double d);
    void value(QStringView s);
    void value(const QString& s) { value(QStringView(s)); }
    void value(const char* s) { value(QString::fromUtf8(s)); }
    void value(const JsonValue& v);
    // JSON text this writer wrote in the same style, as one value: a long
    // list written piece by piece goes into its envelope without a tree.
    void writtenValue(QByteArrayView json);

    QByteArray take();

    static QByteArray write(const JsonValue& value, Style style = compact());

private:
    struct Level {
        bool empty = true;
    };

    void open(char bracket);
    void close(char bracket);
    void beforeValue();
    void newline();
    void writeString(QStringView s);
    static char* writeEscaped(char* out, const char16_t*& at, const char16_t* end);
    static char* writeNonAscii(char* out, char16_t c, const char16_t*& at, const char16_t* end);
    char* room(qsizetype more);
    void put(char c);
    void put(QByteArrayView bytes);

    Style m_style;
    // Written up to m_length; the rest is room already made.
    QByteArray m_out;
    qsizetype m_length = 0;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};
