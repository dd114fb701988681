#include "OrvalinUI/OnboardingView/MakeItYoursPage.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/FlowerView.h"
#include "OrvalinUI/OnboardingView/AnimatedFlowerView.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Text/TextScale.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int gridColumns = 5;
constexpr int tileWidth = 66;

// The widest word of a name: a name breaks between its words and after a
// hyphen only, not between any two of its characters as Japanese, Chinese
// and Korean text may, which cut "ワスレナグサ" in two.
int widestUnbreakable(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const qsizetype at = breaks.position();
        const QChar before = text[at - 1];
        if (at < text.size() && !before.isSpace() && before.category() != QChar::Punctuation_Dash)
            continue;
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, at - start).trimmed()));
        start = at;
    }
    return widest;
}

// How tall a wrapping label sets a text at a font and width. Qt's text layout
// rounds each line up, so two lines can take a pixel more than twice the
// font's line spacing.
int laidOutHeight(const QString& text, const QFont& font, int width)
{
    QLabel probe(text);
    probe.setTextFormat(Qt::PlainText);
    probe.setWordWrap(true);
    probe.setFont(font);
    return probe.heightForWidth(width);
}

// A name with a word longer than the tile ("Vergissmeinnicht"), or that
// wraps to more lines than the tile holds ("Vergeet-mij-nietje" at the larger
// text size), is set smaller until it fits, rather than cut off.
void fitName(QLabel& label, double size, int width, int height)
{
    // The walkthrough follows the text size; the label is not in it yet.
    const double factor = scale(TextScale::shared().size());
    const auto fits = [&](const QFont& font) {
        return widestUnbreakable(label.text(), font) <= width && laidOutHeight(label.text(), font, width) <= height;
    };
    while (size * factor > 7 && !fits(ScaledFont::font({size}, factor)))
        size -= 0.5;
    ScaledFont::apply(label, {size});
}

// A flower kind: its small flower in the shown colour over its name.
class KindChoiceTile final : public QAbstractButton {
public:
    KindChoiceTile(const Bloom& bloom, bool selected, QWidget* parent = nullptr)
        : QAbstractButton(parent)
        , m_kind(bloom.kind)
    {
        setCheckable(true);
        setChecked(selected);
        setAccessibleName(bloom.kind.displayName());
        setCursor(Qt::PointingHandCursor);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(3, 6, 3, 4);
        column->setSpacing(4);
        m_flower = new FlowerView(bloom);
        m_flower->setFixedSize(34, 34);
        m_flower->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(m_flower, 0, Qt::AlignHCenter);
        auto* name = OnboardingStyle::text(bloom.kind.displayName(), 10.5, QFont::Normal, Qt::AlignHCenter);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(name, 1, Qt::AlignTop);
        // Room for a name of two whole lines, as many languages' flower names
        // take; every tile as tall as two lines at the name's own size, set
        // smaller or not.
        const QMargins margins = column->contentsMargins();
        const int nameWidth = tileWidth - margins.left() - margins.right();
        const QFont unfitted = ScaledFont::font({10.5}, scale(TextScale::shared().size()));
        const int twoLines = laidOutHeight(QStringLiteral("M\nM"), unfitted, nameWidth);
        fitName(*name, 10.5, nameWidth, twoLines);
        setFixedSize(tileWidth, margins.top() + m_flower->height() + column->spacing() + twoLines + margins.bottom());
    }

    // Its kind in the shown colour, selected when it is the shown kind.
    void follow(const Bloom& shown)
    {
        setChecked(m_kind == shown.kind);
        m_flower->setBloom({m_kind, shown.tint});
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool selected = isChecked();
        QColor fill = selected ? FlowerColors::vanelOrange() : OnboardingStyle::primary(1);
        fill.setAlphaF(selected ? 0.12f : 0.03f);
        const double line = selected ? 1.5 : 1;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, fill);
        painter.setPen(QPen(selected ? FlowerColors::vanelOrange() : OnboardingStyle::primary(0.10), line));
        painter.drawRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), 10 - line / 2,
                                10 - line / 2);
    }
    // A click picks, it does not toggle: the page follows the model.
    void nextCheckState() override {}

private:
    FlowerKind m_kind;
    FlowerView* m_flower = nullptr;
};

// A colour: a filled circle, ringed white and outlined when it is the shown one.
class Swatch final : public QAbstractButton {
public:
    Swatch(FlowerTint tint, bool selected, QWidget* parent = nullptr)
        : QAbstractButton(parent)
        , m_tint(tint)
    {
        setCheckable(true);
        setChecked(selected);
        setFixedSize(34, 34);
        setAccessibleName(tint.displayName());
        setCursor(Qt::PointingHandCursor);
    }

    void follow(const Bloom& shown) { setChecked(m_tint == shown.tint); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF swatch(3, 3, 28, 28);
        painter.setPen(Qt::NoPen);
        painter.setBrush(FlowerColors::color(m_tint));
        painter.drawEllipse(swatch);
        if (!isChecked())
            return;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawEllipse(swatch.adjusted(1.5, 1.5, -1.5, -1.5));
        painter.setPen(QPen(OnboardingStyle::primary(0.6), 1.5));
        painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
    }
    bool hitButton(const QPoint& pos) const override
    {
        QPainterPath circle;
        circle.addEllipse(QRectF(3, 3, 28, 28));
        return circle.contains(QPointF(pos));
    }
    void nextCheckState() override {}

private:
    FlowerTint m_tint;
};

} // namespace

MakeItYoursPage::MakeItYoursPage(OnboardingModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_shown(model.bloom().showcase())
{
    using namespace OnboardingStyle;
    QVBoxLayout* column = pageColumn(*this);
    m_preview = new AnimatedFlowerView(m_shown);
    m_preview->setFixedSize(150, 150);
    column->addWidget(m_preview, 0, Qt::AlignHCenter);
    column->addWidget(title(QCoreApplication::translate("OnboardingView", "Make it yours", "Walkthrough window")));
    column->addWidget(lede(QCoreApplication::translate("OnboardingView", "Pick a flower and a color. You can change them any time in Settings.", "Walkthrough window")));
    column->addWidget(kindGrid(m_shown), 0, Qt::AlignHCenter);
    column->addWidget(colourRow(m_shown), 0, Qt::AlignHCenter);
    connect(&m_model, &ObservableModel::changed, this, &MakeItYoursPage::follow);
}

std::vector<FlowerTint> MakeItYoursPage::offeredTints()
{
    std::vector<FlowerTint> tints;
    for (const FlowerTint& tint : FlowerTint::allCases())
        if (tint != FlowerTint::graphite)
            tints.push_back(tint);
    return tints;
}

Bloom MakeItYoursPage::picking(const Bloom& shown, FlowerKind kind)
{
    return {kind, shown.tint};
}

Bloom MakeItYoursPage::picking(const Bloom& shown, FlowerTint tint)
{
    return {shown.kind, tint};
}

QWidget* MakeItYoursPage::kindGrid(const Bloom& shown)
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(10);
    int index = 0;
    for (const FlowerKind& kind : FlowerKind::allCases()) {
        auto* tile = new KindChoiceTile(Bloom{kind, shown.tint}, kind == shown.kind);
        connect(tile, &QAbstractButton::clicked, this, [this, kind] {
            pick(picking(m_model.bloom().showcase(), kind));
        });
        layout->addWidget(tile, index / gridColumns, index % gridColumns);
        m_tiles.push_back(tile);
        ++index;
    }
    return grid;
}

QWidget* MakeItYoursPage::colourRow(const Bloom& shown)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The swatches sit 12 points apart; their outer rings reach 3 into that.
    layout->setSpacing(12 - 6);
    for (const FlowerTint& tint : offeredTints()) {
        auto* swatch = new Swatch(tint, tint == shown.tint);
        connect(swatch, &QAbstractButton::clicked, this, [this, tint] {
            pick(picking(m_model.bloom().showcase(), tint));
        });
        layout->addWidget(swatch);
        m_swatches.push_back(swatch);
    }
    return row;
}

void MakeItYoursPage::pick(const Bloom& bloom)
{
    m_model.setBloom(bloom);
    m_model.onPickBloom(bloom);
}

void MakeItYoursPage::follow()
{
    const Bloom shown = m_model.bloom().showcase();
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_preview->animateTo(shown, m_model.reducesMotion() ? 0 : previewSeconds);
    for (QAbstractButton* tile : m_tiles)
        static_cast<KindChoiceTile*>(tile)->follow(shown);
    for (QAbstractButton* swatch : m_swatches)
        static_cast<Swatch*>(swatch)->follow(shown);
}
