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

    // A key encoded once, for one written again and again (the fields of
    // records, the entries of a list): writing it is then a copy of its bytes.
    class Key {
    public:
        explicit Key(QStringView name);

    private:
        friend class JsonWriter;
        QString m_name;
        // Quoted, as every style but one that escapes slashes writes it.
        QByteArray m_quoted;
    };

    explicit JsonWriter(Style style = compact());
    // It writes through a pointer into its own buffer, which a copy would share.
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    const Style& style() const { return m_style; }

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(QStringView name);
    void key(const char* name) { key(QString::fromUtf8(name)); }
    void key(const Key& name);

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
    // One string value written piece by piece, exactly as the pieces joined
    // would be (a surrogate pair may be split between two): a text made of
    // many parts is never built whole.
    void beginString();
    void appendToString(QStringView piece);
    void endString();
    // Whether the last piece ended in half a surrogate pair, which waits for
    // the next piece: what is written so far does not hold it yet.
    bool holdsHalfPair() const { return m_heldHighSurrogate != 0; }
    // Pieces this writer's style wrote, begun and ended with no half pair
    // waiting, copied as they stand: the same bytes as the pieces appended
    // again. False, writing nothing, while half a pair waits.
    bool appendWrittenToString(QByteArrayView written);
    // JSON text this writer wrote in the same style, as one value: a long
    // list written piece by piece goes into its envelope without a tree.
    void writtenValue(QByteArrayView json);
    // How many bytes are written so far: what is written after this point
    // can be cut out of the text taken and given to writtenValue again.
    qsizetype writtenLength() const { return m_length; }

    // Room for `size` bytes in all, made at once: a text about as long as
    // one written before then grows by no copy of what is written.
    void reserve(qsizetype size);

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
    char* writeUnits(char* out, const char16_t* at, const char16_t* end) const;
    static char* writeEscaped(char* out, const char16_t*& at, const char16_t* end);
    static char* writeNonAscii(char* out, char16_t c, const char16_t*& at, const char16_t* end);
    // Room for `more` bytes after what is written, made only when short: a
    // token costs a few stores, not a call.
    char* room(qsizetype more) { return m_length + more <= m_capacity ? m_data + m_length : grow(more); }
    char* grow(qsizetype more);
    void put(char c)
    {
        *room(1) = c;
        ++m_length;
    }
    void put(QByteArrayView bytes);

    Style m_style;
    // Written up to m_length; the rest is room already made.
    QByteArray m_out;
    qsizetype m_length = 0;
    // m_out's bytes and size as of its last growth: QByteArray::data() checks
    // for sharing at every call.
    char* m_data = nullptr;
    qsizetype m_capacity = 0;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
    // The high surrogate that ended the last piece of a string, held back
    // until the next piece tells whether its low half follows; 0 for none.
    char16_t m_heldHighSurrogate = 0;
};
