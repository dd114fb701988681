#include "OrvalinUI/CrashReportView/CrashReportMode.h"

#include <QCoreApplication>

namespace {

QString text(const char* english, const char* comment)
{
    return QCoreApplication::translate("CrashReportMode", english, comment);
}

} // namespace

QString CrashReportMode::windowTitle() const
{
    switch (m_value) {
    case crash:
        return text("Send a Report?", "Window title");
    case bug:
        return text("Report a Bug", "Window title");
    case idea:
        return text("Feature Request", "Window title");
    }
    return {};
}

QString CrashReportMode::heading() const
{
    switch (m_value) {
    case crash:
        return text("Send a report?", "Heading");
    case bug:
        return text("Report a Bug", "Heading");
    case idea:
        return text("Feature Request", "Heading");
    }
    return {};
}

QString CrashReportMode::subtitle() const
{
    switch (m_value) {
    case crash:
        return text("Orvalin closed unexpectedly last time. Send a report and we can fix the problem.", "Subtitle");
    case bug:
        return text("Tell us what happened. Your report comes straight to us.", "Subtitle");
    case idea:
        return text("Tell us what you would like to see. Your idea comes straight to us.", "Subtitle");
    }
    return {};
}

QString CrashReportMode::promptLabel() const
{
    switch (m_value) {
    case crash:
        return text("What were you doing? (optional)", "Text box label");
    case bug:
        return text("What happened?", "Text box label");
    case idea:
        return text("What should Orvalin do?", "Text box label");
    }
    return {};
}

QString CrashReportMode::sentMessage() const
{
    if (m_value == crash)
        return text("Thanks. Your report is on its way.", "Sent message");
    return text("Thanks. It's on its way.", "Sent message");
}

QString CrashReportMode::dismissTitle() const
{
    if (m_value == crash)
        return text("Don't Send", "Button");
    return text("Cancel", "Button");
}

std::optional<QString> CrashReportMode::kind() const
{
    switch (m_value) {
    case crash:
        return std::nullopt;
    case bug:
        return QStringLiteral("bug");
    case idea:
        return QStringLiteral("idea");
    }
    return std::nullopt;
}
