#pragma once

#include <QString>

#include <optional>

// The three kinds of report the report window sends, and every text that
// differs between them.
class CrashReportMode {
public:
    enum Case { crash, bug, idea };

    constexpr CrashReportMode(Case value) : m_value(value) {}
    constexpr Case value() const { return m_value; }
    constexpr bool operator==(const CrashReportMode&) const = default;

    QString windowTitle() const;
    QString heading() const;
    QString subtitle() const;
    QString promptLabel() const;
    QString sentMessage() const;
    QString dismissTitle() const;
    // The report's "kind": absent for a crash.
    std::optional<QString> kind() const;
    // A bug or an idea is only sent with words of the user's own.
    bool requiresNotes() const { return m_value != crash; }

private:
    Case m_value;
};
