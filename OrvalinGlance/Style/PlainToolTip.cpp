#include "OrvalinGlance/Style/PlainToolTip.h"

QString PlainToolTip::of(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Escaped and marked up as one paragraph that keeps its spaces and line
    // breaks: read as rich text, it shows the characters themselves.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
