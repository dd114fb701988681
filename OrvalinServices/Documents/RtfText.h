#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The plain characters of a rich-text document: paragraphs and line breaks as
// line feeds, tabs and table cells as tabs, Unicode escapes and the Windows
// 1252 code page decoded; font tables, pictures, fields' instructions, headers,
// footers, notes and every other hidden destination dropped. Other code pages
// read as ISO Latin 1.
class RtfText {
public:
    // Deeper nesting than this is not a document anyone wrote.
    static constexpr int deepestGroup = 1000;

    RtfText() = delete;

    // Nothing when the bytes do not start a rich-text document or nest too deep.
    static std::optional<QString> plainText(const QByteArray& rtf);
};
