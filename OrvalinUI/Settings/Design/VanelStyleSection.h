#pragma once

#include <QWidget>

class PreferencesModel;
class QCheckBox;
class SegmentedPicker;

// The Design page's "Vanels" block: what a vanel shows on the ring, whether
// resting on one previews it, and the colours of its surface and its name.
// A change writes the model's field and then calls its change action;
// re-selecting the chosen segment changes nothing. It follows the model and
// keeps no state of its own.
class VanelStyleSection final : public QWidget {
    Q_OBJECT
public:
    explicit VanelStyleSection(PreferencesModel& model, QWidget* parent = nullptr);

    SegmentedPicker& labelsPicker() const { return *m_labels; }
    QCheckBox& hoverPreview() const { return *m_hover; }
    SegmentedPicker& fillPicker() const { return *m_fill; }
    SegmentedPicker& labelColourPicker() const { return *m_labelColour; }

private:
    void follow();

    PreferencesModel& m_model;
    SegmentedPicker* m_labels;
    QCheckBox* m_hover;
    SegmentedPicker* m_fill;
    SegmentedPicker* m_labelColour;
};
