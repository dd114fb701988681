/*
 * Turns the mode into the window's words and into the kind the report carries. Nothing is stored
 * but the mode: each text is looked up when asked for, so it comes in the language installed at
 * that moment. Where all three modes differ there is a full switch; where a bug and an idea share
 * their words, only the crash is told apart.
 */
#include "OrvalinUI/CrashReportView/CrashReportMode.h"

#include <QCoreApplication>

namespace {

// Supplies the translation lookup without making the mode a QObject. Its context name has to match
// the one in the translation files.
struct CrashReportModeText {
    Q_DECLARE_TR_FUNCTIONS(CrashReportMode)
};

} // namespace

QString CrashReportMode::windowTitle() const
{
    // Without a default branch, compilers can warn when a new mode is missing here. The return
    // after the switch covers values outside the enumerators.
    switch (m_value) {
    case crash:
        return CrashReportModeText::tr("Send a Report?", "Window title");
    case bug:
        return CrashReportModeText::tr("Report a Bug", "Window title");
    case idea:
        return CrashReportModeText::tr("Feature Request", "Window title");
    }
    return {};
}

QString CrashReportMode::heading() const
{
    switch (m_value) {
    case crash:
        return CrashReportModeText::tr("Send a report?", "Heading");
    case bug:
        // The same words as the window title. The second argument keeps the two entries apart, so
        // a language may translate them differently.
        return CrashReportModeText::tr("Report a Bug", "Heading");
    case idea:
        return CrashReportModeText::tr("Feature Request", "Heading");
    }
    return {};
}

QString CrashReportMode::subtitle() const
{
    switch (m_value) {
    case crash:
        return CrashReportModeText::tr(
            "Orvalin closed unexpectedly last time. Send a report and we can fix the problem.", "Subtitle");
    case bug:
        return CrashReportModeText::tr("Tell us what happened. Your report comes straight to us.", "Subtitle");
    case idea:
        return CrashReportModeText::tr("Tell us what you would like to see. Your idea comes straight to us.",
                                       "Subtitle");
    }
    return {};
}

QString CrashReportMode::promptLabel() const
{
    switch (m_value) {
    case crash:
        return CrashReportModeText::tr("What were you doing? (optional)", "Text box label");
    case bug:
        return CrashReportModeText::tr("What happened?", "Text box label");
    case idea:
        return CrashReportModeText::tr("What should Orvalin do?", "Text box label");
    }
    return {};
}

QString CrashReportMode::sentMessage() const
{
    // A mode added later would get the wording of a bug or an idea here, with no compiler warning
    // to point it out.
    if (m_value == crash)
        return CrashReportModeText::tr("Thanks. Your report is on its way.", "Sent message");
    return CrashReportModeText::tr("Thanks. It's on its way.", "Sent message");
}

QString CrashReportMode::dismissTitle() const
{
    if (m_value == crash)
        return CrashReportModeText::tr("Don't Send", "Button");
    return CrashReportModeText::tr("Cancel", "Button");
}

std::optional<QString> CrashReportMode::kind() const
{
    switch (m_value) {
    case crash:
        return std::nullopt;
    case bug:
        // A fixed word and not a translated one: it goes into the report and has to be the same in
        // every language.
        return QStringLiteral("bug");
    case idea:
        return QStringLiteral("idea");
    }
    // A value outside the enumerators gives the same answer as a crash.
    return std::nullopt;
}
