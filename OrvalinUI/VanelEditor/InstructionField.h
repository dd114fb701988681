#pragma once

#include "OrvalinUI/VanelEditor/TemplateVariableChips.h"
#include "OrvalinUI/VanelEditor/VanelEditorChoosers.h"

#include <QWidget>

class QLabel;
class QPushButton;
class ResizeStrip;
class RoundedTextBox;
class VanelEditorModel;

// The instruction of a prompt: the linked document's row, the text box and
// its resize strip, the template error, then either the document's note and
// buttons or the variable chips and the offer of a document, and last any
// problem with a chosen document.
class InstructionField final : public QWidget {
    Q_OBJECT

public:
    InstructionField(VanelEditorModel& model, const std::vector<TemplateVariableChips::Chip>& chips,
                     const VanelEditorChoosers& choosers, QWidget* parent = nullptr);

    // Re-reads the model.
    void refresh();

    RoundedTextBox& box() const { return *m_box; }
    ResizeStrip& strip() const { return *m_strip; }

private:
    QWidget* documentRow();
    QWidget* errorRow(QLabel*& text);
    QWidget* linkedBlock();
    QWidget* chipsBlock(const std::vector<TemplateVariableChips::Chip>& chips);
    void chooseDocument();

    VanelEditorModel& m_model;
    const VanelEditorChoosers& m_choosers;
    QWidget* m_documentRow = nullptr;
    QLabel* m_documentName = nullptr;
    QLabel* m_documentLength = nullptr;
    RoundedTextBox* m_box = nullptr;
    ResizeStrip* m_strip = nullptr;
    QWidget* m_errorRow = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_linked = nullptr;
    QWidget* m_chips = nullptr;
    QWidget* m_problemRow = nullptr;
    QLabel* m_problem = nullptr;
};
