#pragma once

#include "OrvalinGlance/Sync/ConflictModel.h"

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class LimitedText;

// The sync chooser: page by page, which of two versions of a record to keep,
// and on the twin page what to do with vanels on the flower more than once.
// Everything shown comes from the model; the view writes only the answers
// and the page, and runs the model's actions.
class ConflictView final : public QWidget {
    Q_OBJECT

public:
    explicit ConflictView(ConflictModel* model, QWidget* parent = nullptr);

    ConflictModel* model() const { return m_model; }

    // The page counter, empty when there is one page or none.
    static QString counterText(const ConflictModel& model);
    static QString titleText(const ConflictModel& model);
    static QString instructionText(const ConflictModel& model);

    QSize sizeHint() const override { return {620, 520}; }

private:
    void redraw();
    void fillHeader();
    QWidget* pageContent();
    void fillFooter();
    QPushButton* footerButton(const QString& text, bool prominent);

    QPointer<ConflictModel> m_model;
    QWidget* m_header = nullptr;
    QScrollArea* m_scroll = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    QWidget* m_footer = nullptr;
};
