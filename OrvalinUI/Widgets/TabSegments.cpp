/*
 * Keeps a segmented control in step with titles and an index that the owner holds. The constructor
 * and later updates both go through apply(), which edits the tabs in place; a change of tab
 * outside apply() reaches the owner's callback. The font is fitted again after each apply() and
 * each font change.
 */
#include "OrvalinUI/Widgets/TabSegments.h"

#include "OrvalinUI/Widgets/FittingSegmentedControl.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTabBar>

#include <cmath>

TabSegments::TabSegments(const QStringList& titles, int selection, std::function<void(int)> onSelect,
                         QWidget* parent)
    : QWidget(parent)
    , m_control(new FittingSegmentedControl(this))
    , m_onSelect(std::move(onSelect))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_control);
    // Narrower than natural is allowed: the font fitting takes over.
    m_control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(m_control, &QTabBar::currentChanged, this, [this](int index) {
        // QTabBar reports -1 when no tab is current, which is no choice to pass on.
        if (!m_updating && m_onSelect && index >= 0)
            m_onSelect(index);
    });
    apply(titles, selection);
}

void TabSegments::apply(const QStringList& titles, int selection)
{
    // Adding the first tab, removing the current one and setCurrentIndex can all emit
    // currentChanged; without the flag the owner would hear its own update as a click.
    m_updating = true;
    while (m_control->count() > titles.size())
        m_control->removeTab(m_control->count() - 1);
    while (m_control->count() < titles.size())
        m_control->addTab(QString());
    for (int i = 0; i < titles.size(); ++i) {
        if (m_control->tabText(i) != titles[i])
            m_control->setTabText(i, titles[i]);
    }
    m_control->setCurrentIndex(selection);
    m_updating = false;
    m_control->fitFont();
}

QSize TabSegments::sizeHint() const
{
    // The height comes from a plain bar, so the control's fitted font does not change it.
    QTabBar probe;
    probe.addTab(QStringLiteral("Ag"));
    return {m_control->sizeHint().width(), probe.sizeHint().height()};
}

// Narrower than the titles at the floor size, a title would be cut.
QSize TabSegments::minimumSizeHint() const
{
    return {int(std::ceil(m_control->widthAtSmallestSize())), sizeHint().height()};
}

void TabSegments::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_control->fitFont();
        updateGeometry();
    }
}
