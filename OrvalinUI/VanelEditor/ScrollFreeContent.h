#pragma once

#include "OrvalinUI/VanelEditor/TemplateVariableChips.h"
#include "OrvalinUI/VanelEditor/VanelEditorChoosers.h"

#include <QStringList>
#include <QWidget>

class IconPicker;
class ImproveSection;
class InstructionField;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class VanelEditorModel;
class WorkflowTargetField;

// The editor's form: one column of titled sections over the model, each shown
// only while it applies, with no scrolling; its height follows its content.
class ScrollFreeContent final : public QWidget {
    Q_OBJECT

public:
    // The icons the picker offers, in order.
    static const QStringList& standardIcons();

    ScrollFreeContent(VanelEditorModel& model, QStringList icons,
                      std::vector<TemplateVariableChips::Chip> variables, VanelEditorChoosers choosers,
                      QWidget* parent = nullptr);

    // Re-reads the model; runs on each of its changes.
    void refresh();

    // The titles of the sections shown, top to bottom; the header counts as "Name".
    QStringList shownSections() const;

    InstructionField& instruction() const { return *m_instruction; }
    WorkflowTargetField& workflow() const { return *m_workflow; }
    ImproveSection& improve() const { return *m_improve; }

    // The sentence shown for a group.
    static QString groupSentence(const QString& name);

signals:
    // The form's height may have changed.
    void contentResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* field(const QString& title, QWidget* content, QLabel** titleLabel = nullptr);
    QWidget* header();
    QWidget* actionPicker();
    QWidget* options();
    QWidget* groupPicker();
    QWidget* previewBox();
    // Four lines of the preview at its current font.
    void capPreview();
    void refreshActionPicker();
    void refreshGroupPicker();

    VanelEditorModel& m_model;
    VanelEditorChoosers m_choosers;
    QLabel* m_badge = nullptr;
    QLineEdit* m_name = nullptr;
    IconPicker* m_icons = nullptr;
    QWidget* m_groupSection = nullptr;
    QLabel* m_groupText = nullptr;
    QWidget* m_instructionSection = nullptr;
    InstructionField* m_instruction = nullptr;
    QWidget* m_workflowSection = nullptr;
    QLabel* m_workflowTitle = nullptr;
    WorkflowTargetField* m_workflow = nullptr;
    QWidget* m_improveSection = nullptr;
    ImproveSection* m_improve = nullptr;
    QButtonGroup* m_actions = nullptr;
    QWidget* m_options = nullptr;
    QCheckBox* m_pressesReturn = nullptr;
    QCheckBox* m_typesInstead = nullptr;
    QWidget* m_groupPickerSection = nullptr;
    QComboBox* m_groupPicker = nullptr;
    QWidget* m_previewSection = nullptr;
    QLabel* m_previewTitle = nullptr;
    QLabel* m_preview = nullptr;
};
