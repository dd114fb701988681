#pragma once

#include "OrvalinUI/VanelEditor/VanelEditorChoosers.h"

#include <QColor>
#include <QWidget>

class QPushButton;
class ScrollFreeContent;
class VanelEditorModel;

// The editor's root view: the form above a footer with Delete, Cancel and
// Save. It is as wide as the editor and as tall as its content needs.
class VanelEditorView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int editorWidth = 520;

    VanelEditorView(VanelEditorModel& model, VanelEditorChoosers choosers, QColor tint,
                    QWidget* parent = nullptr);

    ScrollFreeContent& form() const { return *m_form; }
    // Absent when the model offers no Delete.
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton& cancelButton() const { return *m_cancel; }
    QPushButton& saveButton() const { return *m_save; }

    QSize sizeHint() const override;
    // The size the content needs now, after sections appeared or went.
    QSize fittingSize();

signals:
    // The view's height changed with its content.
    void contentResized();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* footer();
    void refresh();

    VanelEditorModel& m_model;
    ScrollFreeContent* m_form = nullptr;
    QWidget* m_footer = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_save = nullptr;
};
