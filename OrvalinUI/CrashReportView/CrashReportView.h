#pragma once

#include <QWidget>

class CrashReportModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class RoundedTextBox;

// The report window's content: the user's words, an optional reply address
// and screenshot, a look at exactly what is sent, then the progress and the
// thanks. A view over the model; choosing a file, sending and closing are the
// controller's, reached through the model's callbacks. Return presses the
// footer's default button and Escape its dismiss button, as long as the
// focused field does not take the key itself (the text box keeps Return for
// its line breaks).
class CrashReportView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int viewWidth = 460;
    static constexpr int padding = 22;
    static constexpr int previewHeight = 140;
    static constexpr int notesHeight = 80;
    static constexpr QSize thumbnailBounds{64, 44};

    explicit CrashReportView(CrashReportModel& model, QWidget* parent = nullptr);

    // "See what is sent": open or closed, the view's own state.
    bool isShowingWhatIsSent() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeContent();
    QWidget* makeAsking();
    QWidget* makeHeader();
    QWidget* makeWhatIsSent();
    QWidget* makeNotes();
    QWidget* makeScreenshotRow();
    QWidget* makeFooter();
    void refresh();
    void refreshScreenshot();
    void refreshFooter();
    void restyleFailure();

    CrashReportModel& m_model;
    QWidget* m_asking = nullptr;
    QLabel* m_sent = nullptr;
    QToolButton* m_disclosure = nullptr;
    QWidget* m_previewBox = nullptr;
    QPlainTextEdit* m_preview = nullptr;
    RoundedTextBox* m_notes = nullptr;
    QLineEdit* m_email = nullptr;
    QPushButton* m_addScreenshot = nullptr;
    QWidget* m_screenshotRow = nullptr;
    QLabel* m_thumbnail = nullptr;
    QLabel* m_failure = nullptr;
    QPushButton* m_dismiss = nullptr;
    QPushButton* m_send = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_sending = nullptr;
    QPushButton* m_done = nullptr;
};
