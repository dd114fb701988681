#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// One of the five values a template can ask for between double braces.
class TemplateVariable {
public:
    enum Case { selection, clipboard, date, time, app };

    constexpr TemplateVariable(Case value) : m_case(value) {}

    // Exact, case-sensitive match of a raw value.
    static std::optional<TemplateVariable> fromRawValue(QStringView raw);
    static const std::array<TemplateVariable, 5>& allCases();

    Case value() const { return m_case; }
    QString rawValue() const;
    // The variable as a template writes it: "{{selection}}".
    QString displayName() const;
    bool needsSelection() const { return m_case == selection; }
    // The localised phrase a preview shows in place of the variable.
    QString previewName() const;

    friend bool operator==(TemplateVariable, TemplateVariable) = default;

private:
    Case m_case;
};

template <>
struct EnumTraits<TemplateVariable::Case> {
    static constexpr std::array cases{
        std::pair{TemplateVariable::selection, "selection"},
        std::pair{TemplateVariable::clipboard, "clipboard"},
        std::pair{TemplateVariable::date, "date"},
        std::pair{TemplateVariable::time, "time"},
        std::pair{TemplateVariable::app, "app"},
    };
};

size_t qHash(TemplateVariable variable, size_t seed = 0);
