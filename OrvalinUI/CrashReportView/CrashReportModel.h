#pragma once

#include "OrvalinCore/Models/Reports/CrashReport.h"
#include "OrvalinUI/CrashReportView/CrashReportMode.h"
#include "OrvalinUI/Windows/ObservableModel.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// The report window's state: the user's words, reply address and screenshot
// over the report they are added to, where sending stands, and the report as
// it would be sent now. Main thread only.
class CrashReportModel final : public ObservableModel {
    Q_OBJECT
public:
    struct Phase {
        enum Step { asking, sending, sent, failed };
        Step step = asking;
        // The message shown while failed.
        QString message;

        static Phase failure(QString message) { return {failed, std::move(message)}; }
        bool operator==(const Phase&) const = default;
    };

    // The longest summary a bug or idea takes from its first line, in
    // user-perceived characters.
    static constexpr qsizetype summaryLength = 200;

    CrashReportModel(CrashReportMode mode, CrashReport base, QObject* parent = nullptr);

    CrashReportMode mode() const { return m_mode; }
    const CrashReport& base() const { return m_base; }

    const QString& notes() const { return m_notes; }
    void setNotes(QString notes) { publish(m_notes, std::move(notes)); }
    const QString& email() const { return m_email; }
    void setEmail(QString email) { publish(m_email, std::move(email)); }
    const std::optional<CrashReport::Screenshot>& screenshot() const { return m_screenshot; }
    void setScreenshot(std::optional<CrashReport::Screenshot> screenshot)
    {
        publish(m_screenshot, std::move(screenshot));
    }
    const std::optional<QImage>& screenshotPreview() const { return m_screenshotPreview; }
    void setScreenshotPreview(std::optional<QImage> preview) { publish(m_screenshotPreview, std::move(preview)); }
    const Phase& phase() const { return m_phase; }
    void setPhase(Phase phase) { publish(m_phase, std::move(phase)); }

    std::function<void()> onSend = [] {};
    std::function<void()> onDontSend = [] {};
    std::function<void()> onChooseScreenshot = [] {};
    std::function<void()> onDone = [] {};

    // A crash report can go as it is; a bug or an idea needs words.
    bool canSend() const;
    // The report as it would be sent now, built afresh on each call.
    CrashReport draft() const;
    // The plain-text preview of exactly what `draft` sends.
    QString asShown() const { return draft().asShown(); }
    void removeScreenshot();

private:
    const CrashReportMode m_mode;
    const CrashReport m_base;
    QString m_notes;
    QString m_email;
    std::optional<CrashReport::Screenshot> m_screenshot;
    std::optional<QImage> m_screenshotPreview;
    Phase m_phase;
};
