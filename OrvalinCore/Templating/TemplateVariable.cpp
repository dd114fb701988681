#include "OrvalinCore/Templating/TemplateVariable.h"

#include <QCoreApplication>
#include <QHashFunctions>

std::optional<TemplateVariable> TemplateVariable::fromRawValue(QStringView raw)
{
    if (const auto value = enumFromRaw<Case>(raw))
        return TemplateVariable(*value);
    return std::nullopt;
}

const std::array<TemplateVariable, 5>& TemplateVariable::allCases()
{
    static const std::array<TemplateVariable, 5> cases{selection, clipboard, date, time, app};
    return cases;
}

QString TemplateVariable::rawValue() const
{
    return ::rawValue(m_case);
}

QString TemplateVariable::displayName() const
{
    return QStringLiteral("{{") + rawValue() + QStringLiteral("}}");
}

QString TemplateVariable::previewName() const
{
    switch (m_case) {
    case selection:
        //: The vanel preview's placeholder for the {{selection}} variable.
        return QCoreApplication::translate("TemplateVariable", "the text you selected");
    case clipboard:
        //: The vanel preview's placeholder for the {{clipboard}} variable.
        return QCoreApplication::translate("TemplateVariable", "what you last copied");
    case date:
        //: The vanel preview's placeholder for the {{date}} variable.
        return QCoreApplication::translate("TemplateVariable", "today's date");
    case time:
        //: The vanel preview's placeholder for the {{time}} variable.
        return QCoreApplication::translate("TemplateVariable", "the time");
    case app:
        //: The vanel preview's placeholder for the {{app}} variable.
        return QCoreApplication::translate("TemplateVariable", "the app you are typing in");
    }
    return {};
}

size_t qHash(TemplateVariable variable, size_t seed)
{
    return qHash(static_cast<int>(variable.value()), seed);
}
