#pragma once

#include <QString>

// The first fault of a template, with the message the user reads.
class TemplateError {
public:
    enum class Case { unknownVariable, modifiersNotSupported, unterminatedBrace };

    // The name between the braces, trimmed, in the case the user wrote it.
    static TemplateError unknownVariable(QString name);
    // The part of the name before its first "|".
    static TemplateError modifiersNotSupported(QString name);
    static TemplateError unterminatedBrace();

    Case value() const { return m_case; }
    const QString& name() const { return m_name; }
    QString message() const;

    bool operator==(const TemplateError&) const = default;

private:
    TemplateError(Case value, QString name) : m_case(value), m_name(std::move(name)) {}

    Case m_case;
    QString m_name;
};
