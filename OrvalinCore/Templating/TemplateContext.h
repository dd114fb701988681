#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The values of one run of a template.
struct TemplateContext {
    std::optional<QString> selection;
    std::optional<QString> clipboard;
    // The display name of the app the text is for.
    std::optional<QString> appName;
    // The moment of the run, for both {{date}} and {{time}}.
    QDateTime date;
};
