#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// Names and texts that come from outside (AI apps through the MCP server,
// packs, imports, sync, status pages, the clipboard) and that a view must show
// as they are, never read as markup.
namespace OutsideText {

inline const QStringList& hostile()
{
    static const QStringList texts{QStringLiteral("<b>Bold</b> name"), QStringLiteral("<font size=7>Big</font> name"),
                                   QStringLiteral("<img src=\"/etc/hostname\"> name")};
    return texts;
}

struct Found {
    // Labels, fields and painted names on screen that hold the text as it is.
    int shown = 0;
    // Where it would be read as markup: a label not in plain text, a tooltip.
    QStringList asMarkup;
};

inline Found look(const QWidget& root, const QString& text)
{
    Found found;
    const auto visit = [&](const QWidget& widget) {
        // What a page left behind hidden is not on screen.
        if (&widget != &root && !widget.isVisibleTo(&root))
            return;
        const QString where = QString::fromLatin1(widget.metaObject()->className()) + u' ' + widget.objectName();
        if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->text().contains(text)) {
            ++found.shown;
            if (label->textFormat() != Qt::PlainText)
                found.asMarkup << where;
        } else if (const auto* field = qobject_cast<const QLineEdit*>(&widget); field && field->text().contains(text)) {
            // A field shows its text as it is.
            ++found.shown;
        } else if (!qobject_cast<const QLabel*>(&widget) && widget.accessibleName().contains(text)) {
            ++found.shown;
        }
        if (widget.toolTip().contains(text))
            found.asMarkup << QStringLiteral("tooltip of ") + where;
    };
    visit(root);
    for (const QWidget* child : root.findChildren<QWidget*>())
        visit(*child);
    return found;
}

} // namespace OutsideText
