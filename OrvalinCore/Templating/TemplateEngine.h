#pragma once

#include "OrvalinCore/Templating/LocaleDates.h"
#include "OrvalinCore/Templating/TemplateContext.h"
#include "OrvalinCore/Templating/TemplateError.h"
#include "OrvalinCore/Templating/TemplateToken.h"
#include "OrvalinCore/Templating/TemplateVariable.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <memory>
#include <optional>
#include <vector>

// Reads vanel templates ("Fix: {{selection}}") and fills them with the values of
// one run. Dates and times are written in the engine's locale and time zone,
// which the system's by default and fixed ones in tests.
class TemplateEngine {
public:
    struct Parsed {
        std::vector<TemplateToken> tokens;
        // The first fault in reading order; absent when the template parses.
        std::optional<TemplateError> error;
    };
    struct Rendered {
        QString text;
        std::optional<TemplateError> error;
    };

    explicit TemplateEngine(QLocale locale = QLocale::system(),
                            QTimeZone timeZone = QTimeZone::systemTimeZone());

    static Parsed parse(const QString& templateText);
    static std::optional<TemplateError> validate(const QString& templateText);
    // Empty when the template does not parse.
    static QSet<TemplateVariable> variables(const QString& templateText);
    static bool requiresSelection(const QString& templateText);

    Rendered render(const QString& templateText, const TemplateContext& context) const;
    // Values go in as they are: a selection holding "{{clipboard}}" stays so.
    QString render(const std::vector<TemplateToken>& tokens, const TemplateContext& context) const;

    // The long date without its weekday ("March 5, 2025" in American English).
    QString formatDate(const QDateTime& moment) const;
    // The short time ("3:07 PM" in American English).
    QString formatTime(const QDateTime& moment) const;

private:
    QLocale m_locale;
    QTimeZone m_timeZone;
    std::shared_ptr<const LocaleDates> m_dates;
};
