/*
 * Stacks a title row over a segmented control and keeps the option titles, since the control takes
 * them again whenever its selection is set from outside. The selected index lives in the control
 * alone, so no second copy can fall out of step.
 */
#include "OrvalinUI/Settings/Shell/SegmentedPicker.h"

#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Widgets/FittingSegmentedControl.h"
#include "OrvalinUI/Widgets/TabSegments.h"

#include <QVBoxLayout>

SegmentedPicker::SegmentedPicker(const QString& title, const QStringList& options, int selected,
                                 std::function<void(int)> onPick, QWidget* parent)
    : QWidget(parent)
    , m_options(options)
    , m_segments(new TabSegments(options, selected, std::move(onPick)))
{
    m_segments->control()->setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The title shows once, in the row above the segments.
    layout->addWidget(PreferencesView::labeled(title, QString(), m_segments));
}

int SegmentedPicker::selected() const
{
    return m_segments->control()->currentIndex();
}

void SegmentedPicker::setSelected(int index)
{
    // Passing the index already shown does nothing, so a caller may do so on every model change.
    if (index != selected())
        m_segments->apply(m_options, index);
}
