/*
 * Makes the building blocks of the AI settings pages: labels, symbols, rows, cards and small
 * controls in one shared look. Most colours start from the palette's text colour, which lets them
 * suit light and dark windows. The widgets come back without a parent, so the caller must put them
 * in a layout, which then owns them. Typically a toggle or segments becomes the content of a row,
 * and rows are gathered into a card. Callbacks live in connections bound to the widget made here
 * and go away with it.
 */
#include "OrvalinUI/Settings/AI/AITabBlocks.h"

#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Language/TextDirection.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Text/HeadingText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The fill follows the text colour, so it reads in light and dark alike.
class FilledShape final : public QWidget {
public:
    // The radius is in pixels and the opacity runs from 0 to 1.
    FilledShape(double radius, double opacity) : m_radius(radius), m_opacity(opacity) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Read at each paint rather than stored, so a palette change shows at the next repaint.
        // The alpha set below replaces the text colour's own: 0.08 gives about 20 of 255.
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(float(m_opacity));
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.fillPath(shape, fill);
    }

private:
    double m_radius;
    double m_opacity;
};

// Gives the same margin above and below and none at the sides, since card() already insets its
// rows by 12.
QHBoxLayout* blockLine(QWidget* owner, int spacing, int vertical)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, vertical, 0, vertical);
    layout->setSpacing(spacing);
    return layout;
}


// Drawn in the colour of the text around it unless given one, and drawn
// again when it moves into a window of another appearance.
class TintedSymbol final : public QLabel {
public:
    TintedSymbol(QString name, int size, std::optional<QColor> color)
        : m_name(std::move(name)), m_size(size), m_color(std::move(color))
    {
        // Gives the label a pixmap, and so a size, before it is first laid out; showEvent() draws
        // it again for its final place.
        retint();
    }

protected:
    // The pixmap has its colour baked in and does not follow the palette by itself, so it has to
    // be made again. With a fixed colour the result looks the same.
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            retint();
    }
    // At construction the symbol has no parent, so its palette and pixel ratio may not be those of
    // the window it ends up in. Both are settled by now, and drawing before the base call has the
    // right pixmap in place.
    void showEvent(QShowEvent* event) override
    {
        retint();
        QLabel::showEvent(event);
    }

private:
    void retint()
    {
        setPixmap(SymbolIcon::tinted(m_name, m_size, m_color.value_or(palette().color(QPalette::WindowText)),
                                     devicePixelRatioF()));
    }

    QString m_name;
    int m_size;
    std::optional<QColor> m_color;
};

} // namespace

// The width is separate from the symbol's size so that symbols of different shapes take up an
// equal column and the text beside them lines up, such as size 14 centred in 16.
QLabel* AITabBlocks::symbol(const QString& name, int size, int width, std::optional<QColor> color)
{
    auto* shown = new TintedSymbol(name, size, std::move(color));
    shown->setFixedWidth(width);
    shown->setAlignment(Qt::AlignCenter);
    return shown;
}

QWidget* AITabBlocks::filledShape(double radius, double opacity)
{
    return new FilledShape(radius, opacity);
}

QColor AITabBlocks::green()
{
    return QColor(0x34, 0xc7, 0x59);
}

// The label has no parent yet, so the edge is worked out from the application's layout direction.
// Pass null for the name to leave the object name unset.
QLabel* AITabBlocks::text(const QString& shown, ScaledFont::Style style, const char* name)
{
    auto* made = new QLabel(shown);
    // Without this QLabel guesses the format, and a name or path that looks like markup would be
    // drawn as rich text.
    made->setTextFormat(Qt::PlainText);
    // A service's or an app's name reads left to right in every language,
    // yet starts at the row's start edge, beside its icon.
    made->setAlignment(TextDirection::leadingEdge(made->layoutDirection()) | Qt::AlignVCenter);
    if (name)
        made->setObjectName(QString::fromLatin1(name));
    ScaledFont::apply(*made, style);
    return made;
}

QLabel* AITabBlocks::heading(const QString& title)
{
    QLabel* made = text(HeadingText::shown(title), {12.5, QFont::DemiBold}, "aiHeading");
    // Starts from the font text() has just applied, so the letter spacing is added to the scaled
    // size and weight instead of replacing them.
    QFont tracked = made->font();
    tracked.setLetterSpacing(QFont::AbsoluteSpacing, 0.7);
    made->setFont(tracked);
    made->setContentsMargins(0, 4, 0, 0);
    return made;
}

QWidget* AITabBlocks::row(const QString& title, QWidget* content)
{
    auto* made = new QWidget;
    made->setObjectName(QStringLiteral("aiRow"));
    // Rows share one object name, so the title is kept as a property to tell them apart.
    made->setProperty("title", title);
    QHBoxLayout* layout = blockLine(made, 8, 7);
    layout->addWidget(text(title, {14}, "aiRowTitle"), 0, Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(content, 0, Qt::AlignVCenter);
    return made;
}

QWidget* AITabBlocks::doneLabel(const QString& label, const char* name)
{
    auto* made = new QWidget;
    if (name)
        made->setObjectName(QString::fromLatin1(name));
    QHBoxLayout* layout = blockLine(made, 4, 0);
    layout->addWidget(symbol(QStringLiteral("checkmark"), 13, 16, green()));
    QLabel* words = text(label, {13}, "doneText");
    // Copies the label's palette and changes a single role, which leaves its other colours as they
    // were.
    QPalette palette = words->palette();
    palette.setColor(QPalette::WindowText, green());
    words->setPalette(palette);
    layout->addWidget(words);
    return made;
}

// Shows the done label only for an app that is added and whose program still runs. If gone holds a
// path, the row gets a warning and keeps its button even when added is true, so the user can set
// it up again.
QWidget* AITabBlocks::appRow(const QString& name, bool added, const std::optional<QString>& gone,
                             const QString& addedLabel, const QString& button, std::function<void()> action)
{
    auto* made = new QWidget;
    made->setObjectName(QStringLiteral("aiAppRow"));
    made->setProperty("title", name);
    QHBoxLayout* layout = blockLine(made, 10, 8);
    layout->addWidget(symbol(QStringLiteral("square.dashed"), 16, 22), 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    names->addWidget(text(name, {14}, "aiAppName"));
    if (gone) {
        // Names the "AITab" context outright so that the sentence is translated along with the
        // rest of the tab. The path can be long, hence the word wrap below.
        QLabel* note = text(QCoreApplication::translate(
                                "AITab", "Its entry starts %1, which no longer runs. Set it up again.",
                                "AI tab, under an AI app whose entry for Orvalin names a program that was moved or "
                                "removed; %1 is that program's path")
                                .arg(UnicodeText::isolated(*gone)),
                            {12}, "aiAppGone");
        note->setWordWrap(true);
        QPalette palette = note->palette();
        palette.setColor(QPalette::WindowText, QColor(0xff, 0x95, 0x00));
        note->setPalette(palette);
        names->addWidget(note);
    }
    layout->addLayout(names, 1);
    // Returns before any button exists, so the action is dropped unused in this case.
    if (added && !gone) {
        layout->addWidget(doneLabel(addedLabel, "aiAppAdded"), 0, Qt::AlignVCenter);
        return made;
    }
    auto* press = new QPushButton(button);
    press->setObjectName(QStringLiteral("aiAppButton"));
    QObject::connect(press, &QPushButton::clicked, made, [action = std::move(action)] { action(); });
    layout->addWidget(press, 0, Qt::AlignVCenter);
    return made;
}

// Takes over the given rows through its layout, so a row must not be used in two cards.
QWidget* AITabBlocks::card(const QList<QWidget*>& rows, const char* name)
{
    QWidget* made = filledShape(10, 0.04);
    made->setObjectName(QString::fromLatin1(name ? name : "aiCard"));
    auto* layout = new QVBoxLayout(made);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Dividers go between rows and not at the ends: three rows get two, and a single row gets
        // none.
        if (i > 0) {
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Plain);
            divider->setObjectName(QStringLiteral("aiDivider"));
            // A plain QFrame line is drawn in the WindowText colour, so lowering that role's alpha
            // is what makes the line faint.
            QPalette faint = divider->palette();
            QColor stroke = faint.color(QPalette::WindowText);
            stroke.setAlphaF(0.12);
            faint.setColor(QPalette::WindowText, stroke);
            divider->setPalette(faint);
            layout->addWidget(divider);
        }
        layout->addWidget(rows[i]);
    }
    return made;
}

QCheckBox* AITabBlocks::toggle(bool on, std::function<void(bool)> changed, const char* name)
{
    auto* made = new QCheckBox;
    if (name)
        made->setObjectName(QString::fromLatin1(name));
    // Set before the signal is connected. The other way round, building a toggle that is on would
    // call changed, and a callback that leads to a rebuild would then go round in circles.
    made->setChecked(on);
    QObject::connect(made, &QCheckBox::toggled, made, [changed = std::move(changed)](bool value) { changed(value); });
    return made;
}

QWidget* AITabBlocks::segments(const QStringList& labels, int chosen, std::function<void(int)> choose,
                               const char* name)
{
    auto* made = new QWidget;
    if (name)
        made->setObjectName(QString::fromLatin1(name));
    QHBoxLayout* layout = blockLine(made, 0, 0);
    // The chosen segment is filled with the accent, as a segmented control shows it.
    const QColor accent = FlowerColors::vanelOrange();
    // Set on the container and matched by object name, so it reaches the buttons added below,
    // which must keep the name "segment". The single arg() fills both places marked %1.
    made->setStyleSheet(QStringLiteral("QPushButton#segment { border: 1px solid rgba(128, 128, 128, 45%); "
                                       "padding: 3px 10px; background: transparent; color: palette(window-text); }"
                                       "QPushButton#segment:checked { background: %1; border-color: %1; "
                                       "color: white; }")
                            .arg(accent.name()));
    auto* group = new QButtonGroup(made);
    group->setExclusive(true);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto* segment = new QPushButton(labels[i]);
        segment->setObjectName(QStringLiteral("segment"));
        segment->setCheckable(true);
        // An index outside the labels, such as -1, leaves every segment unfilled.
        segment->setChecked(i == chosen);
        // The id is the label's position, which is what idClicked hands to choose.
        group->addButton(segment, int(i));
        layout->addWidget(segment);
    }
    // chosen is the index at build time and is not updated here, so the owner has to build new
    // segments after a choice, as AITab does when its state signals a change. With chosen at 0, a
    // click on the first segment does nothing and one on the second calls choose(1).
    QObject::connect(group, &QButtonGroup::idClicked, made, [chosen, choose = std::move(choose)](int index) {
        if (index != chosen)
            choose(index);
    });
    return made;
}
