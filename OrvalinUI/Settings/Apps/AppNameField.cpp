/*
 * Edits a name and reports a changed one through a callback, on Return or on hiding. To replace a
 * field without saving, read edit and call retire before the old one hides, then call takeOver on
 * the new one.
 */
#include "OrvalinUI/Settings/Apps/AppNameField.h"

#include "OrvalinUI/Text/ScaledFont.h"

#include <QCoreApplication>

AppNameField::AppNameField(const QString& name, std::function<void(const QString&)> onRename, QWidget* parent)
    : QLineEdit(name, parent)
    , m_name(name)
    , m_onRename(std::move(onRename))
{
    //: Placeholder of the name field of an app on the Apps page
    setPlaceholderText(QCoreApplication::translate("AppsTab", "Name"));
    setMaximumWidth(maximumWidth);
    ScaledFont::apply(*this, {15, QFont::Medium});
    // A long name shows its start.
    setCursorPosition(0);
    connect(this, &QLineEdit::returnPressed, this, &AppNameField::save);
}

std::optional<QString> AppNameField::renamed(const QString& text, const QString& name)
{
    const QString trimmed = text.trimmed();
    // With "Mail" stored, " Mail " gives nothing and " Post " gives "Post".
    if (trimmed.isEmpty() || trimmed == name)
        return std::nullopt;
    return trimmed;
}

void AppNameField::save()
{
    if (const std::optional<QString> name = renamed(text(), m_name); name && m_onRename)
        m_onRename(*name);
}

AppNameField::Edit AppNameField::edit() const
{
    return {m_name, text(), cursorPosition(), selectionStart(), int(selectedText().size()), hasFocus()};
}

void AppNameField::retire()
{
    m_retired = true;
}

void AppNameField::takeOver(const Edit& edit)
{
    if (edit.name != m_name)
        return;
    setText(edit.text);
    // A cursor at the selection's start means it was made backwards. Start 2, length 3, cursor 2
    // becomes setSelection(5, -3), which selects the same text and leaves the cursor at 2.
    if (edit.selectionStart >= 0 && edit.cursor == edit.selectionStart)
        setSelection(edit.selectionStart + edit.selectionLength, -edit.selectionLength);
    else if (edit.selectionStart >= 0)
        setSelection(edit.selectionStart, edit.selectionLength);
    else
        setCursorPosition(edit.cursor);
    if (edit.focused)
        setFocus(Qt::OtherFocusReason);
}

void AppNameField::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    if (!m_retired)
        save();
}
