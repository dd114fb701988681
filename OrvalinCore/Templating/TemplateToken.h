#pragma once

#include "OrvalinCore/Templating/TemplateVariable.h"

#include <QString>

#include <variant>

// One piece of a parsed template: literal text copied unchanged, or a variable
// to fill. Literal pieces are never empty.
struct TemplateToken {
    std::variant<QString, TemplateVariable> value;

    static TemplateToken literal(QString text) { return {std::move(text)}; }
    static TemplateToken variable(TemplateVariable variable) { return {variable}; }

    const QString* literalText() const { return std::get_if<QString>(&value); }
    const TemplateVariable* variableCase() const { return std::get_if<TemplateVariable>(&value); }

    bool operator==(const TemplateToken&) const = default;
};
