/*
 * Lays out one cell per icon name and reports clicks through a callback. A click moves no tint by
 * itself: the callback receives the name, and the tint follows when setChosen is called. A cell's
 * object name is its icon name, by which setChosen finds it again, so each name may appear in the
 * list just once.
 */
#include "OrvalinUI/VanelEditor/IconPicker.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/SymbolIcon.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

// One cell: the symbol on a rounded plate, both tinted while it is the chosen one.
class IconCell final : public QAbstractButton {
public:
    IconCell(const QString& icon, QWidget* parent) : QAbstractButton(parent), m_icon(icon)
    {
        setCheckable(true);
        setAccessibleName(icon);
        setToolTip(icon);
        setFixedSize(30, 28);
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override { return {30, 28}; }

protected:
    // Only the model moves the tint, so a click on the chosen cell keeps it.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath plate;
        plate.addRoundedRect(QRectF(rect()), 6, 6);
        QColor fill = isChecked() ? palette().color(QPalette::Highlight) : GlanceStyle::primary(*this, 1);
        // Replaces the opacity chosen above: 22 % for the chosen plate, 8 % for the others.
        fill.setAlphaF(isChecked() ? 0.22 : 0.08);
        painter.fillPath(plate, fill);
        const int side = 17;
        // The chosen symbol takes the window's tint, the app's accent.
        const QColor ink = isChecked() ? palette().color(QPalette::Highlight) : GlanceStyle::primary(*this, 0.85);
        // Centres the symbol with integer division: 17 pixels in a 30 by 28 cell start at x 6 and
        // y 5.
        painter.drawPixmap(QRect((width() - side) / 2, (height() - side) / 2, side, side),
                           SymbolIcon::tinted(m_icon, side, ink, devicePixelRatioF()));
    }

private:
    QString m_icon;
};

} // namespace

IconPicker::IconPicker(QStringList icons, std::function<void(const QString&)> choose, QWidget* parent)
    : QWidget(parent)
    , m_icons(std::move(icons))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < m_icons.size(); ++i) {
        auto* cell = new IconCell(m_icons[i], this);
        cell->setObjectName(m_icons[i]);
        connect(cell, &QAbstractButton::clicked, this, [choose, icon = m_icons[i]] { choose(icon); });
        // Fills the grid row by row: with ten columns, index 23 lands in row 2, column 3, counted
        // from 0.
        grid->addWidget(cell, i / columns, i % columns, Qt::AlignCenter);
    }
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
}

void IconPicker::setChosen(const QString& icon)
{
    m_chosen = icon;
    // Goes through every cell so that the previous choice is unchecked too. A name the grid lacks
    // leaves them all unchecked.
    for (const QString& name : m_icons)
        cell(name)->setChecked(name == icon);
}

QAbstractButton* IconPicker::cell(const QString& icon) const
{
    return findChild<QAbstractButton*>(icon, Qt::FindDirectChildrenOnly);
}
