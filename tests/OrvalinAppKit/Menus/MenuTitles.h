/*
 * Turns menu actions into plain strings, so tests can compare a whole menu as a list or find an
 * item by the title a person would see. Both the list and the search go through the same
 * conversion.
 */
#pragma once

#include "OrvalinAppKit/Menus/TextSizeRow.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QWidgetAction>

// A menu's items as a person reads them: "&&" is one "&", a separator is
// "---", and a row view is its accessible name in brackets.
namespace MenuTitles {

inline const QString separator = QStringLiteral("---");
inline const QString textSizeRow = QStringLiteral("[text size]");

inline QString shownTitle(const QAction* action)
{
    if (action->isSeparator())
        return separator;
    // Widget rows are handled before the text, because what they show comes from their widget. One
    // without an accessible name reads "[view]".
    if (auto* widgetAction = qobject_cast<const QWidgetAction*>(action)) {
        QWidget* view = widgetAction->defaultWidget();
        if (qobject_cast<TextSizeRow*>(view))
            return textSizeRow;
        return QStringLiteral("[%1]").arg(view->accessibleName().isEmpty() ? QStringLiteral("view")
                                                                           : view->accessibleName());
    }
    // Works on a copy, so the action keeps its text: "Cut && Paste" reads "Cut & Paste".
    return QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

inline QStringList titles(const QMenu& menu)
{
    QStringList result;
    for (const QAction* action : menu.actions())
        result.append(shownTitle(action));
    return result;
}

// Returns the first match, or null if there is none. The title is the shown form, with a single
// "&".
inline QAction* itemTitled(const QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions()) {
        if (shownTitle(action) == title)
            return action;
    }
    return nullptr;
}

} // namespace MenuTitles
