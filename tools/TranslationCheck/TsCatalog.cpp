/*
 * Turns the XML of a .ts file into one flat list of messages, each carrying the name of its
 * context. Control runs from read to parse and down through one helper per element level, all
 * advancing the same stream reader. A helper must consume its element up to the end tag, or the
 * caller's loop would lose its place. Malformed XML just ends these loops, so parse checks for
 * errors once, after them.
 */
#include "tools/TranslationCheck/TsCatalog.h"

#include <QFile>
#include <QXmlStreamReader>

QString TsMessage::key() const
{
    // U+001F is not allowed in XML 1.0 text, so it keeps the parts apart: "ab" + "c" and "a" +
    // "bc" give different keys.
    return context + QChar(u'\x1f') + source + QChar(u'\x1f') + comment;
}

QString TsMessage::label() const
{
    QString text = context + QStringLiteral(": \"") + source + u'"';
    if (!comment.isEmpty())
        text += QStringLiteral(" (") + comment + u')';
    return text;
}

namespace {

void readTranslation(QXmlStreamReader& xml, TsMessage& message)
{
    message.type = xml.attributes().value(QLatin1String("type")).toString();
    if (!message.numerus) {
        // Always exactly one form, even if empty; a numerus message without numerusform elements
        // has none.
        message.forms = {xml.readElementText(QXmlStreamReader::IncludeChildElements)};
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == u"numerusform")
            message.forms.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        else
            xml.skipCurrentElement();
    }
}

TsMessage readMessage(QXmlStreamReader& xml, const QString& context)
{
    TsMessage message;
    message.context = context;
    // Must be set before the children are read, because readTranslation branches on it.
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source")
            message.source = xml.readElementText();
        else if (xml.name() == u"comment")
            message.comment = xml.readElementText();
        else if (xml.name() == u"translation")
            readTranslation(xml, message);
        else
            xml.skipCurrentElement();
    }
    return message;
}

void readContext(QXmlStreamReader& xml, std::vector<TsMessage>& messages)
{
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"name")
            name = xml.readElementText();
        else if (xml.name() == u"message")
            messages.push_back(readMessage(xml, name));
        else
            xml.skipCurrentElement();
    }
}

}

std::optional<TsCatalog> TsCatalog::parse(const QByteArray& bytes, QString* error)
{
    QXmlStreamReader xml(bytes);
    // Empty input also ends here, as it has no root element.
    if (!xml.readNextStartElement() || xml.name() != u"TS") {
        *error = QStringLiteral("not a .ts file");
        return std::nullopt;
    }
    TsCatalog catalog;
    catalog.language = xml.attributes().value(QLatin1String("language")).toString();
    catalog.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"context")
            readContext(xml, catalog.messages);
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return catalog;
}

std::optional<TsCatalog> TsCatalog::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return parse(file.readAll(), error);
}
