/*
 * Builds template faults, each a case with the name it concerns, and words them for the user.
 */
#include "OrvalinCore/Templating/TemplateError.h"

#include "OrvalinCore/Templating/TemplateVariable.h"

#include <QStringList>

TemplateError TemplateError::unknownVariable(QString name)
{
    return {Case::unknownVariable, std::move(name)};
}

TemplateError TemplateError::modifiersNotSupported(QString name)
{
    return {Case::modifiersNotSupported, std::move(name)};
}

TemplateError TemplateError::unterminatedBrace()
{
    // No single name is at fault here, so the name stays empty and message() does not use it.
    return {Case::unterminatedBrace, QString()};
}

QString TemplateError::message() const
{
    switch (m_case) {
    case Case::unknownVariable: {
        QStringList available;
        // The list comes from allCases(), so the message needs no list of its own to keep in step.
        for (TemplateVariable variable : TemplateVariable::allCases())
            available << variable.displayName();
        return QStringLiteral("Unknown variable {{") + m_name + QStringLiteral("}}. Available: ") + available.join(u", ");
    }
    case Case::modifiersNotSupported:
        return QStringLiteral("Modifiers aren't supported yet, use {{") + m_name + QStringLiteral("}} on its own.");
    case Case::unterminatedBrace:
        return QStringLiteral("Unclosed {{ in template.");
    }
    // Each case returns above; this only gives the function a value after the switch.
    return {};
}
