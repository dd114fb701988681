/*
 * Shows a label beside a row of exclusive segments, one per text size, and reports the size that
 * is clicked. A segment's button id is its index in allSizes, which is how makeControl,
 * pickSegment and selectedSegment agree on a size. A click restyles the row first and then calls
 * the callback given to the constructor.
 */
#include "OrvalinAppKit/Menus/TextSizeRow.h"

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/Text/TextScale.h"

#include <QCoreApplication>
#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QPainter>

namespace {

// Built once and kept in one order, because button ids are indexes into this list.
const std::vector<TextSize>& allSizes()
{
    static const std::vector<TextSize> sizes = allCases<TextSize>();
    return sizes;
}

// One segment of the control: its title on a plain face, or on the accent
// orange when chosen. Drawn here rather than by the style, whose tool and push
// buttons are too wide for four sizes beside a label in a menu.
class Segment final : public QAbstractButton {
public:
    Segment(const QString& title, QWidget* parent)
        : QAbstractButton(parent)
    {
        setText(title);
        setCheckable(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // Measured from the current font, so it follows restyle. A title 40 wide in a font 16 high
    // gives 52 by 24.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 2 * padding, metrics.height() + 8};
    }
    // Equal to the size hint, so that a layout does not squeeze a segment until its title is cut
    // off.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the one-pixel outline on whole pixels, keeping it sharp and
        // inside the widget: a width of 52 is drawn from 0.5 to 51.5.
        const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor fill = isChecked() ? FlowerColors::vanelOrange() : palette().color(QPalette::Button);
        const QColor edge = isChecked() ? FlowerColors::vanelOrange() : palette().color(QPalette::Mid);
        painter.setPen(edge);
        painter.setBrush(fill);
        painter.drawRoundedRect(face, 3, 3);
        painter.setPen(isChecked() ? QColor(Qt::white) : palette().color(QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    static constexpr int padding = 6;
};

} // namespace

// makeControl adds its buttons to m_segments, so that member has to be initialised before
// m_control.
TextSizeRow::TextSizeRow(TextSize current, std::function<void(TextSize)> picked, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(QCoreApplication::translate("StatusMenu", "Text Size", "Menu item"), this))
    , m_segments(new QButtonGroup(this))
    , m_control(makeControl(current))
    , m_picked(std::move(picked))
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    const QString accessibleName =
        QCoreApplication::translate("TextSizeRow", "Text Size", "Accessibility label, read aloud by screen readers");
    setAccessibleName(accessibleName);
    m_control->setAccessibleName(accessibleName);

    m_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_control->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 0, 12, 0);
    layout->setSpacing(12);
    layout->addWidget(m_label, 0, Qt::AlignVCenter);
    layout->addWidget(m_control, 1, Qt::AlignVCenter);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(30);
    resize(330, 34);
    restyle(current);
}

QWidget* TextSizeRow::makeControl(TextSize current)
{
    auto* control = new QWidget(this);
    auto* segments = new QHBoxLayout(control);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(2);
    m_segments->setExclusive(true);
    int index = 0;
    for (const TextSize size : allSizes()) {
        auto* segment = new Segment(title(size), control);
        // idClicked is sent for clicks, not for setChecked, so marking the current size does not
        // call the callback.
        segment->setChecked(size == current);
        m_segments->addButton(segment, index++);
        segments->addWidget(segment);
    }
    connect(m_segments, &QButtonGroup::idClicked, this, &TextSizeRow::pickSegment);
    return control;
}

// Starts from the application's menu font each time, not from the label's present font, so
// repeated calls do not add up: a base of 13 points with a delta of 2 gives 15 however often it is
// applied.
void TextSizeRow::restyle(TextSize size)
{
    const QFont menuFont = QApplication::font("QMenu");
    const QFont font = TextScale::resized(menuFont, TextScale::designPoints(menuFont) + menuDelta(size));
    m_label->setFont(font);
    for (QAbstractButton* segment : m_segments->buttons())
        segment->setFont(font);
    updateGeometry();
}

// Clicking the segment already chosen also arrives here, so the callback can be given the size
// that is already set.
void TextSizeRow::pickSegment(int index)
{
    if (index < 0 || size_t(index) >= allSizes().size())
        return;
    const TextSize size = allSizes()[size_t(index)];
    restyle(size);
    if (m_picked)
        m_picked(size);
}

// Gives -1 when no segment is checked, as happens if the initial size is not in allSizes.
int TextSizeRow::selectedSegment() const
{
    return m_segments->checkedId();
}
