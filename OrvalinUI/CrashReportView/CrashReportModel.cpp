/*
 * Keeps the user's input beside an unchanging base report and lays it over a copy whenever a draft
 * is asked for, so no edit ever builds on an earlier draft.
 */
#include "OrvalinUI/CrashReportView/CrashReportModel.h"

#include "OrvalinCore/Support/TextRules.h"
#include "OrvalinCore/Support/UnicodeText.h"

namespace {

std::optional<QString> unlessEmpty(QString text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

CrashReportModel::CrashReportModel(CrashReportMode mode, CrashReport base, QObject* parent)
    : ObservableModel(parent)
    , m_mode(mode)
    , m_base(std::move(base))
    , m_email(m_base.email.value_or(QString()))
{
}

bool CrashReportModel::canSend() const
{
    // Notes of nothing but white space count as no words.
    return !m_mode.requiresNotes() || !m_notes.trimmed().isEmpty();
}

CrashReport CrashReportModel::draft() const
{
    CrashReport report = m_base;
    report.kind = m_mode.kind();
    const QString trimmedNotes = m_notes.trimmed();
    report.notes = unlessEmpty(trimmedNotes);
    // A crash keeps the summary and address of its base, whatever was typed as the address.
    if (m_mode.requiresNotes()) {
        // Taken from the trimmed notes, so blank lines at the top do not leave the summary empty.
        report.summary = UnicodeText::prefix(TextRules::firstLine(trimmedNotes).toString(), summaryLength);
        report.email = unlessEmpty(m_email.trimmed());
    }
    report.screenshot = m_screenshot;
    return report;
}

void CrashReportModel::removeScreenshot()
{
    setScreenshot(std::nullopt);
    setScreenshotPreview(std::nullopt);
}
