#pragma once

#include "OrvalinUI/VanelEditor/VanelEditorChoosers.h"

#include <QColor>
#include <QWidget>

class QPushButton;
class QScrollArea;
class ScrollFreeContent;
class VanelEditorModel;

// The editor's root view: the form above a footer with Delete, Cancel and
// Save. It is as wide as the editor, or wider where long words at a large
// text size need it; given less height than its content needs, the form
// scrolls and the footer stays in view.
class VanelEditorView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int editorWidth = 520;

    VanelEditorView(VanelEditorModel& model, VanelEditorChoosers choosers, QColor tint,
                    QWidget* parent = nullptr);

    ScrollFreeContent& form() const { return *m_form; }
    QScrollArea& formScroll() const { return *m_scroll; }
    // Absent when the model offers no Delete.
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton& cancelButton() const { return *m_cancel; }
    QPushButton& saveButton() const { return *m_save; }

    QSize sizeHint() const override;
    // The size the whole form and the footer need now, after sections
    // appeared or went; never wider than `widest` unless the editor's own
    // width is.
    QSize fittingSize(int widest = QWIDGETSIZE_MAX);

signals:
    // The view's height changed with its content.
    void contentResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* footer();
    // The form scrolls only when the view is shorter than all it holds.
    void fitScrolling();
    void refresh();

    VanelEditorModel& m_model;
    ScrollFreeContent* m_form = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_footer = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_save = nullptr;
    int m_width = editorWidth;
};
