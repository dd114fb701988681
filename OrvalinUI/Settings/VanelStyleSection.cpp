/*
 * Builds three segmented pickers and a checkbox that edit the vanel labels, the hover preview and
 * the two ring colours. A pick arrives as an index, becomes an enum value, is written to the model
 * and is then announced through `onChange`. In the other direction the model's `changed` signal
 * runs `follow`, which sets the four controls from the model again. Both directions rely on the
 * segments standing in the order of the enum's case table.
 */
#include "OrvalinUI/Settings/VanelStyleSection.h"

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinUI/ScaledFont.h"
#include "OrvalinUI/Settings/PreferencesModel.h"
#include "OrvalinUI/Settings/SegmentedPicker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

QString text(const char* english)
{
    return QCoreApplication::translate("VanelStyleSection", english);
}

// Segment i shows the title of case i, the order that `indexOf` and `caseAt` count in.
template <class E>
QStringList titles()
{
    QStringList shown;
    for (const auto& [value, raw] : EnumTraits<E>::cases)
        shown.append(title(value));
    return shown;
}

// Gives -1 for a value that the case table does not list.
template <class E>
int indexOf(E value)
{
    const auto& cases = EnumTraits<E>::cases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].first == value)
            return int(i);
    }
    return -1;
}

// There is no range check: the index must come from a segment built by `titles` for the same enum.
template <class E>
E caseAt(int index)
{
    return EnumTraits<E>::cases[std::size_t(index)].first;
}

} // namespace

VanelStyleSection::VanelStyleSection(PreferencesModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);

    auto* labelsGroup = new QWidget;
    auto* labelsLayout = new QVBoxLayout(labelsGroup);
    labelsLayout->setContentsMargins(0, 0, 0, 0);
    labelsLayout->setSpacing(3);
    m_labels = new SegmentedPicker(text("Vanel labels"), titles<VanelLabels>(), indexOf(model.vanelLabels()),
                                   [this](int index) {
                                       m_model.setVanelLabels(caseAt<VanelLabels>(index));
                                       m_model.onChange();
                                   });
    labelsLayout->addWidget(m_labels);
    m_hover = new QCheckBox(text("Show a preview when the pointer rests on a vanel"));
    m_hover->setObjectName(QStringLiteral("hoverPreview"));
    ScaledFont::apply(*m_hover, {14});
    // `clicked` comes from the user's action and not from `setChecked`, so `follow` can update the
    // box without writing to the model again.
    connect(m_hover, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.setShowsPreviewOnHover(checked);
        m_model.onChange();
    });
    labelsLayout->addWidget(m_hover);
    layout->addWidget(labelsGroup);

    m_fill = new SegmentedPicker(text("Vanel color"), titles<RingStyle::Fill>(), indexOf(model.ringStyle().fill),
                                 [this](int index) {
                                     // The whole style is read, one field changed and the whole
                                     // written back, so the label colour keeps its current value.
                                     RingStyle style = m_model.ringStyle();
                                     style.fill = caseAt<RingStyle::Fill>(index);
                                     m_model.setRingStyle(style);
                                     m_model.onChange();
                                 });
    layout->addWidget(m_fill);
    m_labelColour = new SegmentedPicker(text("Text color"), titles<RingStyle::Label>(),
                                        indexOf(model.ringStyle().label), [this](int index) {
                                            RingStyle style = m_model.ringStyle();
                                            style.label = caseAt<RingStyle::Label>(index);
                                            m_model.setRingStyle(style);
                                            m_model.onChange();
                                        });
    layout->addWidget(m_labelColour);

    connect(&m_model, &ObservableModel::changed, this, &VanelStyleSection::follow);
    // The checkbox was built without a state, so this first call gives it the model's value.
    follow();
}

void VanelStyleSection::follow()
{
    m_labels->setSelected(indexOf(m_model.vanelLabels()));
    m_hover->setChecked(m_model.showsPreviewOnHover());
    m_fill->setSelected(indexOf(m_model.ringStyle().fill));
    m_labelColour->setSelected(indexOf(m_model.ringStyle().label));
}
