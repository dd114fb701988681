/*
 * Turns content XML into plain text by scanning for tags with a pattern instead of building a
 * tree. Reader passes each piece to its Collector, which adds the text between tags while inside a
 * visible paragraph and ends a line when the outermost paragraph closes. Depths and the unfinished
 * line last from one feed() to the next, so a paragraph may span pieces, but a tag may not.
 * finish() joins the lines once feeding is over.
 */
#include "OrvalinServices/Documents/OpenDocumentText.h"

#include "OrvalinCore/ImportExport/XmlText.h"

#include <QStringList>

namespace {

bool isParagraph(QStringView name)
{
    return name == u"text:p" || name == u"text:h";
}

bool isHidden(QStringView name)
{
    return name == u"office:annotation" || name == u"text:note" || name == u"text:tracked-changes"
        || name == u"svg:title" || name == u"svg:desc";
}

// A missing or unreadable count means one space; others are clamped, so "5000" gives 1024 and "-3"
// gives 0.
int spaceCount(const QString& attributes)
{
    static const QRegularExpression countAttribute = XmlText::attributePattern(QStringLiteral("text:c"));
    const auto count = XmlText::attribute(countAttribute, attributes);
    if (!count)
        return 1;
    bool ok = false;
    const int value = count->toInt(&ok);
    return ok ? std::clamp(value, 0, OpenDocumentText::longestSpaceRun) : 1;
}

} // namespace

class OpenDocumentText::Reader::Collector {
public:
    explicit Collector(qsizetype longestText) : m_longestText(longestText) {}

    bool feed(const QString& xml)
    {
        static const QRegularExpression tagPattern =
            XmlText::pattern(QStringLiteral("<(/?)([A-Za-z][\\w.-]*:[\\w.-]+)([^>]*)>"));
        if (m_full)
            return false;
        qsizetype previousEnd = 0;
        XmlText::forEachMatchWhile(tagPattern, xml, [&](const QRegularExpressionMatch& match) {
            // Text before a tag belongs to the state that tag is about to change, so it is added
            // before take() runs: at "</text:p>" the paragraph still counts as open.
            if (isInText())
                m_current += XmlText::unescape(xml.mid(previousEnd, match.capturedStart() - previousEnd));
            previousEnd = match.capturedEnd();
            const QString attributes = match.captured(3);
            take(match.capturedView(1) == u"/", attributes.endsWith(u'/'), match.captured(2), attributes);
            // Tested after each tag, so the text may pass the limit by one stretch of text or one
            // run of spaces.
            m_full = textLength() > m_longestText;
            return !m_full;
        });
        // A piece may end inside a text, after a ">" that is no tag's.
        if (!m_full && isInText() && previousEnd < xml.size()) {
            m_current += XmlText::unescape(xml.mid(previousEnd));
            m_full = textLength() > m_longestText;
        }
        return !m_full;
    }

    // With "ab" ended and "c" still open this is 3 + 1 = 4.
    qsizetype textLength() const { return m_length + m_current.size(); }

    QString finish()
    {
        // After a stop the open line is added even when empty, so that the result is exactly
        // textLength() long and still over the limit: "ab" ended under a limit of 2 gives "ab" and
        // a line break, 3 characters.
        if (m_full)
            m_lines.append(m_current);
        return m_lines.join(u'\n');
    }

private:
    bool isInText() const { return m_paragraphDepth > 0 && m_hiddenDepth == 0; }

    void take(bool closing, bool selfClosing, const QString& name, const QString& attributes)
    {
        if (isHidden(name)) {
            if (!selfClosing)
                m_hiddenDepth += closing ? -1 : 1;
            // A stray closing tag must not take the depth below zero, or isInText() would stay
            // false for the visible text after it.
            m_hiddenDepth = std::max(0, m_hiddenDepth);
        } else if (isParagraph(name)) {
            paragraph(closing, selfClosing);
        } else if (closing || m_hiddenDepth > 0 || m_paragraphDepth == 0) {
            return;
        } else if (name == u"text:s") {
            m_current += QString(spaceCount(attributes), u' ');
        } else if (name == u"text:tab") {
            m_current += u'\t';
        } else if (name == u"text:line-break") {
            m_current += u'\n';
        }
    }

    // A paragraph inside another (in a frame or note) adds to the outer one.
    void paragraph(bool closing, bool selfClosing)
    {
        // Opening and closing tags are both passed over here, so an annotation's own paragraphs
        // cannot end the line around it.
        if (m_hiddenDepth > 0)
            return;
        if (selfClosing) {
            // An empty paragraph is a blank line, unless it sits inside another one.
            if (m_paragraphDepth == 0)
                endLine();
            return;
        }
        if (!closing) {
            ++m_paragraphDepth;
            return;
        }
        if (m_paragraphDepth == 0)
            return;
        if (--m_paragraphDepth == 0)
            endLine();
    }

    void endLine()
    {
        m_length += m_current.size() + 1;
        m_lines.append(m_current);
        m_current.clear();
    }

    qsizetype m_longestText;
    // Of the lines ended so far, a line break after each.
    qsizetype m_length = 0;

    QStringList m_lines;
    QString m_current;
    int m_paragraphDepth = 0;
    int m_hiddenDepth = 0;
    bool m_full = false;
};


// The destructor and moves are defined in this file because unique_ptr needs the complete
// Collector to destroy it. A Reader that was moved from holds no collector and may only be
// assigned to or destroyed.
OpenDocumentText::Reader::Reader(qsizetype longestText) : m_collector(std::make_unique<Collector>(longestText)) {}
OpenDocumentText::Reader::~Reader() = default;
OpenDocumentText::Reader::Reader(Reader&&) noexcept = default;
OpenDocumentText::Reader& OpenDocumentText::Reader::operator=(Reader&&) noexcept = default;

bool OpenDocumentText::Reader::feed(const QString& piece)
{
    return m_collector->feed(piece);
}

qsizetype OpenDocumentText::Reader::textLength() const
{
    return m_collector->textLength();
}

QString OpenDocumentText::Reader::finish()
{
    return m_collector->finish();
}

QString OpenDocumentText::plainText(const QString& contentXml, qsizetype longestText)
{
    Reader reader(longestText);
    reader.feed(contentXml);
    return reader.finish();
}
