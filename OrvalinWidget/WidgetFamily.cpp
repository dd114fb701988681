/*
 * Maps each size to its row limit, columns, row look, pixels and configuration name. `named`
 * inverts `name` by trying each entry of `supported`, so a new size belongs in that list as well
 * as in the switches.
 */
#include "OrvalinWidget/WidgetFamily.h"

const std::array<WidgetFamily::Kind, 3>& WidgetFamily::supported()
{
    static const std::array<Kind, 3> families{systemSmall, systemMedium, systemLarge};
    return families;
}

qint64 WidgetFamily::limit(Kind family)
{
    // Six vanels make six rows in the small size but three in the medium one, which has two
    // columns.
    return family == systemLarge ? 10 : 6;
}

qint64 WidgetFamily::columns(Kind family)
{
    return family == systemMedium ? 2 : 1;
}

VanelListRow::Look WidgetFamily::look(Kind family)
{
    switch (family) {
    case systemSmall:
        return VanelListRow::Look::plain;
    case systemMedium:
        return VanelListRow::Look::tile;
    case systemLarge:
        return VanelListRow::Look::detailed;
    }
    return VanelListRow::Look::plain;
}

QSize WidgetFamily::size(Kind family)
{
    switch (family) {
    case systemSmall:
        return {170, 170};
    case systemMedium:
        return {364, 170};
    // Ten detailed rows, each a name over the template's first line, in the
    // desktop's text size.
    case systemLarge:
        // Less the view's padding of 12 above and below, 516 pixels remain, about 51 a row.
        return {364, 540};
    }
    return {170, 170};
}

QString WidgetFamily::name(Kind family)
{
    switch (family) {
    case systemSmall:
        return QStringLiteral("small");
    case systemMedium:
        return QStringLiteral("medium");
    case systemLarge:
        return QStringLiteral("large");
    }
    return QStringLiteral("small");
}

std::optional<WidgetFamily::Kind> WidgetFamily::named(const QString& text)
{
    // " Large " matches "large"; "huge" or an empty text matches nothing.
    const QString wanted = text.trimmed().toLower();
    for (const Kind family : supported()) {
        if (name(family) == wanted)
            return family;
    }
    return std::nullopt;
}
