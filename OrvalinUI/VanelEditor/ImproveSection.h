#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class RoundedTextBox;
class VanelEditorModel;

// Improve: one view per phase of the feature, turning clicks into the
// model's Improve actions. The copy-request box serves the copy route and
// the fallback after a failed improvement.
class ImproveSection final : public QWidget {
    Q_OBJECT

public:
    explicit ImproveSection(VanelEditorModel& model, QWidget* parent = nullptr);

    void refresh();
    // Puts the request for another AI on the clipboard.
    void copyRequest();

private:
    QWidget* notStartedPage();
    QWidget* improvingPage();
    QWidget* resultPage();
    QWidget* failedPage();
    QWidget* copyRequestBox(const QString& name);

    VanelEditorModel& m_model;
    QWidget* m_notStarted = nullptr;
    QWidget* m_improving = nullptr;
    QWidget* m_result = nullptr;
    QWidget* m_failed = nullptr;
    QLabel* m_explainer = nullptr;
    QPushButton* m_improve = nullptr;
    QWidget* m_startBox = nullptr;
    RoundedTextBox* m_improved = nullptr;
    QLabel* m_error = nullptr;
    // The copy-request box appears twice: before starting and after a failure.
    struct CopyBox {
        QLabel* copied = nullptr;
        RoundedTextBox* pasteBack = nullptr;
        QPushButton* use = nullptr;
    };
    CopyBox m_boxes[2];
    int m_boxCount = 0;
};
