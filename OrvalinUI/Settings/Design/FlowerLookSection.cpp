/*
 * Builds the block that shows the chosen flower and lets the user pick another kind or colour, and
 * keeps it in step with the model. A click on a tile or swatch writes a whole Bloom into the model
 * and calls onChange; the selected look itself changes in follow, which runs on the model's
 * changed signal and once at the end of the constructor. The make functions must run before that
 * first follow, since they create the mark, the labels and the two button lists it uses. Both
 * lists are in allCases order, and follow pairs buttons with values by index.
 */
#include "OrvalinUI/Settings/Design/FlowerLookSection.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/FlowerView.h"
#include "OrvalinUI/Ring/GlassPainter.h"
#include "OrvalinUI/Settings/Design/RingMark.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Text/ScaledFont.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Names the translation context for the captions. Translations are looked up by context and source
// text together, so renaming it would lose the match.
struct FlowerLookSectionText {
    Q_DECLARE_TR_FUNCTIONS(FlowerLookSection)
};

// Reads the widget's own palette at each call, so a fill painted with it follows a palette change
// on the next paint. The opacity runs from 0 to 1.
QColor primary(const QWidget& view, double opacity)
{
    QColor colour = view.palette().color(QPalette::WindowText);
    colour.setAlphaF(float(opacity));
    return colour;
}

QLabel* lookLabel(const QString& shown, const ScaledFont::Style& style, const char* name)
{
    auto* made = new QLabel(shown);
    // Plain text keeps a name that looks like markup from being read as rich text.
    made->setTextFormat(Qt::PlainText);
    made->setObjectName(QString::fromLatin1(name));
    ScaledFont::apply(*made, style);
    return made;
}

// Takes over the row: adding it to the layout makes it a child of the block. The block has no
// parent yet, so the caller must place it in a layout.
QWidget* caption(const QString& title, QWidget* row)
{
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);
    layout->addWidget(lookLabel(title, {12, QFont::DemiBold}, "lookCaption"));
    layout->addWidget(row);
    return block;
}

// The round glass surface under the header's flower.
class GlassDisc final : public QWidget {
public:
    explicit GlassDisc(int side)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        GlassPainter::paintCircle(painter, QRectF(rect()), false, palette());
    }
};

// A kind's flower in the chosen colour on a rounded tile, orange under the
// chosen kind.
class KindTile final : public QAbstractButton {
public:
    KindTile(const Bloom& bloom, QWidget* parent = nullptr)
        : QAbstractButton(parent)
        , m_flower(new FlowerView(bloom, false, std::nullopt, this))
    {
        // The margin counts on both sides: 26 + 2 * 5 makes a tile of 36 by 36, with the flower at
        // (5, 5).
        const int margin = int(FlowerLookSection::tileMargin);
        const int flower = int(FlowerLookSection::tileFlower);
        setFixedSize(flower + 2 * margin, flower + 2 * margin);
        m_flower->setGeometry(margin, margin, flower, flower);
        // The flower covers most of the tile; letting the mouse through sends presses to the
        // button below, whatever the view would do with them.
        m_flower->setAttribute(Qt::WA_TransparentForMouseEvents);
        setCursor(Qt::PointingHandCursor);
    }

    // Runs for every tile on each change of the model, including changes that have nothing to do
    // with the flower, so both parts are compared first and an unchanged tile is not repainted.
    void setLook(const Bloom& bloom, bool selected)
    {
        if (m_flower->bloom() != bloom)
            m_flower->setBloom(bloom);
        if (m_selected != selected) {
            m_selected = selected;
            // Mirrors the member so the state can be read from outside; painting uses the member.
            // A tile that was never selected has no such property at all, which reads as false.
            setProperty("selected", selected);
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor fill = FlowerColors::vanelOrange();
        fill.setAlphaF(float(FlowerLookSection::selectedTileOpacity));
        painter.setBrush(m_selected ? fill : primary(*this, FlowerLookSection::plainTileOpacity));
        const double radius = FlowerLookSection::tileRadius;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }

private:
    FlowerView* m_flower;
    bool m_selected = false;
};

// A colour's disc, ringed in orange when it is the chosen colour.
class TintSwatch final : public QAbstractButton {
public:
    TintSwatch(FlowerTint tint, QWidget* parent = nullptr) : QAbstractButton(parent), m_tint(tint)
    {
        // A disc of 20 with a margin of 3 on each side gives a button of 26 by 26.
        const int side = int(FlowerLookSection::swatchDiameter + 2 * FlowerLookSection::swatchMargin);
        setFixedSize(side, side);
        setCursor(Qt::PointingHandCursor);
    }

    void setSelected(bool selected)
    {
        if (m_selected == selected)
            return;
        m_selected = selected;
        setProperty("selected", selected);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double margin = FlowerLookSection::swatchMargin;
        const QRectF disc = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
        painter.setPen(Qt::NoPen);
        painter.setBrush(FlowerColors::color(m_tint));
        painter.drawEllipse(disc);
        if (!m_selected)
            return;
        // The ring lies inside the disc's edge.
        const double half = FlowerLookSection::swatchRing / 2;
        // A stroke is centred on its outline, so a ring 2 wide on the disc's own edge would reach
        // 1 point past it. Pulled in by 1 on each side, the outline is 18 across and the ring
        // covers the disc from 20 down to 16.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(FlowerColors::vanelOrange(), FlowerLookSection::swatchRing));
        painter.drawEllipse(disc.adjusted(half, half, -half, -half));
    }

private:
    FlowerTint m_tint;
    bool m_selected = false;
};

QHBoxLayout* tileRow(QWidget* owner)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return layout;
}

} // namespace

FlowerLookSection::FlowerLookSection(PreferencesModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(makeHeader());
    //: Caption above the flower kinds on the Design page
    layout->addWidget(caption(FlowerLookSectionText::tr("VANEL TYPE"), makeKindRow()));
    //: Caption above the flower colours on the Design page
    layout->addWidget(caption(FlowerLookSectionText::tr("COLOR"), makeTintRow()));
    // With this block as the receiver, Qt drops the connection when the block is destroyed, so the
    // model may outlive it.
    connect(&m_model, &ObservableModel::changed, this, &FlowerLookSection::follow);
    follow();
}

QWidget* FlowerLookSection::makeHeader()
{
    auto* header = new QWidget;
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    const int side = int(std::ceil(markDiameter));
    auto* disc = new GlassDisc(side);
    // The mark is a child of the disc and so paints over the glass. Both are 58 points square,
    // which lets it sit at the disc's origin.
    m_mark = new RingMark(markDiameter, false, false, m_model.bloom(), disc);
    m_mark->move(0, 0);
    layout->addWidget(disc, 0, Qt::AlignVCenter);
    auto* names = new QWidget;
    auto* lines = new QVBoxLayout(names);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(3);
    // Both names start empty; follow fills them before the constructor returns.
    m_kindName = lookLabel(QString(), {15, QFont::Medium}, "lookKindName");
    m_tintName = lookLabel(QString(), {13.5}, "lookTintName");
    lines->addWidget(m_kindName);
    lines->addWidget(m_tintName);
    layout->addWidget(names, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return header;
}

QWidget* FlowerLookSection::makeKindRow()
{
    auto* row = new QWidget;
    QHBoxLayout* layout = tileRow(row);
    for (const FlowerKind kind : FlowerKind::allCases()) {
        auto* tile = new KindTile(Bloom{kind, m_model.bloom().tint});
        tile->setObjectName(QStringLiteral("kindTile"));
        tile->setToolTip(kind.displayName());
        tile->setAccessibleName(kind.displayName());
        connect(tile, &QAbstractButton::clicked, this, [this, kind] {
            // The kind is fixed when the tile is built, but the tint is read at the click, so a
            // colour picked in the meantime is kept.
            m_model.setBloom(Bloom{kind, m_model.bloom().tint});
            m_model.onChange();
        });
        layout->addWidget(tile);
        // The position in this list is what ties a tile to its kind later, so tiles must be added
        // in the order of allCases.
        m_tiles.push_back(tile);
    }
    return row;
}

QWidget* FlowerLookSection::makeTintRow()
{
    auto* row = new QWidget;
    QHBoxLayout* layout = tileRow(row);
    for (const FlowerTint tint : FlowerTint::allCases()) {
        auto* swatch = new TintSwatch(tint);
        swatch->setObjectName(QStringLiteral("tintSwatch"));
        swatch->setToolTip(tint.displayName());
        swatch->setAccessibleName(tint.displayName());
        connect(swatch, &QAbstractButton::clicked, this, [this, tint] {
            // The mirror of the tile's click: the current kind stays and the tint is replaced.
            m_model.setBloom(Bloom{m_model.bloom().kind, tint});
            m_model.onChange();
        });
        layout->addWidget(swatch);
        m_swatches.push_back(swatch);
    }
    return row;
}

void FlowerLookSection::follow()
{
    const Bloom& bloom = m_model.bloom();
    if (m_mark->bloom() != bloom)
        m_mark->setBloom(bloom);
    m_kindName->setText(bloom.kind.displayName());
    m_tintName->setText(bloom.tint.displayName());
    // Entry i here must be the kind that tile i was built with; a list of another length or order
    // would mark the wrong tile or read past the end. The cast below holds because makeKindRow
    // puts nothing but KindTile into m_tiles, and the swatches follow the same rule.
    const std::vector<FlowerKind> kinds = FlowerKind::allCases();
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
        static_cast<KindTile*>(m_tiles[i])->setLook(Bloom{kinds[i], bloom.tint}, kinds[i] == bloom.kind);
    const std::vector<FlowerTint> tints = FlowerTint::allCases();
    for (std::size_t i = 0; i < m_swatches.size(); ++i)
        static_cast<TintSwatch*>(m_swatches[i])->setSelected(tints[i] == bloom.tint);
}
