/*
 * Shows four model settings as three segmented pickers and a checkbox. A user's choice goes from
 * the control's callback into the model, followed by onChange; the way back is follow, which reads
 * all four values again whenever the model reports a change. Pickers deal in positions, so the
 * helper templates translate between an enum value and its place in EnumTraits cases, and titles,
 * lookups and choices must all use that one order.
 */
#include "OrvalinUI/Settings/Design/VanelStyleSection.h"

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/SegmentedPicker.h"
#include "OrvalinUI/Text/ScaledFont.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

struct VanelStyleSectionText {
    Q_DECLARE_TR_FUNCTIONS(VanelStyleSection)
};

// Each enum needs its own title overload, which is picked by the type of the value when the
// template is instantiated.
template <class E>
QStringList styleTitles()
{
    QStringList shown;
    for (const auto& [value, raw] : EnumTraits<E>::cases)
        shown.append(title(value));
    return shown;
}

// Gives -1 for a value that is not among the cases.
template <class E>
int styleIndexOf(E value)
{
    const auto& cases = EnumTraits<E>::cases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].first == value)
            return int(i);
    }
    return -1;
}

// Does no range check, unlike the lookup above: the index must be a position in the same cases the
// titles were made from.
template <class E>
E styleCaseAt(int index)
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
    m_labels = new SegmentedPicker(VanelStyleSectionText::tr("Vanel labels"), styleTitles<VanelLabels>(),
                                   styleIndexOf(model.vanelLabels()), [this](int index) {
                                       m_model.setVanelLabels(styleCaseAt<VanelLabels>(index));
                                       m_model.onChange();
                                   });
    labelsLayout->addWidget(m_labels);
    m_hover = new QCheckBox(VanelStyleSectionText::tr("Show a preview when the pointer rests on a vanel"));
    m_hover->setObjectName(QStringLiteral("hoverPreview"));
    ScaledFont::apply(*m_hover, {14});
    // Listens to clicked, not toggled: the setChecked in follow emits toggled but never clicked,
    // so showing the model's value does not write it back.
    connect(m_hover, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.setShowsPreviewOnHover(checked);
        m_model.onChange();
    });
    labelsLayout->addWidget(m_hover);
    layout->addWidget(labelsGroup);

    m_fill = new SegmentedPicker(VanelStyleSectionText::tr("Vanel color"), styleTitles<RingStyle::Fill>(),
                                 styleIndexOf(model.ringStyle().fill), [this](int index) {
                                     // Fill and label colour share one RingStyle. Changing a copy
                                     // of the current style keeps the label colour as it is; the
                                     // text colour picker keeps the fill in the same way.
                                     RingStyle style = m_model.ringStyle();
                                     style.fill = styleCaseAt<RingStyle::Fill>(index);
                                     m_model.setRingStyle(style);
                                     m_model.onChange();
                                 });
    layout->addWidget(m_fill);
    m_labelColour = new SegmentedPicker(VanelStyleSectionText::tr("Text color"), styleTitles<RingStyle::Label>(),
                                        styleIndexOf(model.ringStyle().label), [this](int index) {
                                            RingStyle style = m_model.ringStyle();
                                            style.label = styleCaseAt<RingStyle::Label>(index);
                                            m_model.setRingStyle(style);
                                            m_model.onChange();
                                        });
    layout->addWidget(m_labelColour);

    connect(&m_model, &ObservableModel::changed, this, &VanelStyleSection::follow);
    // Sets the checkbox for the first time, as it was built without a state.
    follow();
}

void VanelStyleSection::follow()
{
    m_labels->setSelected(styleIndexOf(m_model.vanelLabels()));
    m_hover->setChecked(m_model.showsPreviewOnHover());
    m_fill->setSelected(styleIndexOf(m_model.ringStyle().fill));
    m_labelColour->setSelected(styleIndexOf(m_model.ringStyle().label));
}
