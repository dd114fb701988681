/*
 * Wraps a list row in a button: the row paints and gives the size, the button takes the click and
 * carries the id.
 */
#include "OrvalinWidget/VanelRowButton.h"

#include "OrvalinGlance/Style/GlanceText.h"

#include <QVBoxLayout>

VanelRowButton::VanelRowButton(const Vanel& vanel, VanelListRow::Look look, QWidget* parent)
    : QAbstractButton(parent)
    , m_vanelID(vanel.id.toString(QUuid::WithoutBraces).toUpper())
    , m_row(new VanelListRow(vanel, look, this))
{
    // The row covers the whole button, so mouse events have to pass through it to reach the
    // button.
    m_row->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    //: %@ is the vanel's name
    setAccessibleName(GlanceText::filled(GlanceText::tr("Copy %@", "Desktop widget, a vanel's button"), {vanel.name}));
}

QSize VanelRowButton::sizeHint() const
{
    // The layout has no margins, so the row's hint is the button's as well.
    return m_row->sizeHint();
}

QSize VanelRowButton::minimumSizeHint() const
{
    return m_row->minimumSizeHint();
}

// The row draws everything; a button of the plain style adds nothing.
void VanelRowButton::paintEvent(QPaintEvent*)
{
}
