/*
 * Builds one line widget for each set of twins when constructed, and paints the rounded panel
 * behind them. The rows are read once, so a change in the model needs a new TwinList. The panel
 * takes its colour from the palette at each paint, while the icons are tinted once, as their rows
 * are built.
 */
#include "OrvalinGlance/Sync/TwinList.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/GlanceText.h"
#include "OrvalinGlance/Style/SymbolIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

TwinList::TwinList(const ConflictModel::Twins& twins, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < twins.rows.size(); ++i) {
        layout->addWidget(rowLine(twins.rows[i]));
        // A line follows a row unless its id equals the last row's, so rows with ids a, b and c
        // get two lines and none at the bottom. This counts on the ids being distinct.
        if (twins.rows[i].id != twins.rows.back().id) {
            auto* divider = new QFrame(this);
            divider->setObjectName(QStringLiteral("divider"));
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Plain);
            divider->setForegroundRole(QPalette::Mid);
            layout->addWidget(divider);
        }
    }
}

QString TwinList::copiesText(qint64 copies)
{
    //: %n is how many times the vanel is on the flower, always 2 or more
    return GlanceText::tr("%n copies", "How many times a vanel is on the flower", static_cast<int>(copies));
}

QWidget* TwinList::rowLine(const ConflictModel::Twins::Row& row)
{
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("twin"));
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(10);

    auto* icon = new QLabel(line);
    icon->setFixedWidth(20);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(SymbolIcon::tinted(row.icon, 16, palette().color(QPalette::Highlight),
                                       devicePixelRatioF()));
    layout->addWidget(icon);

    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    auto* name = new QLabel(row.name, line);
    name->setObjectName(QStringLiteral("name"));
    // Names are shown as they are: left to itself, a QLabel would render text that looks like
    // HTML.
    name->setTextFormat(Qt::PlainText);
    names->addWidget(name);
    if (row.flower) {
        auto* flower = new QLabel(*row.flower, line);
        flower->setObjectName(QStringLiteral("flower"));
        flower->setTextFormat(Qt::PlainText);
        flower->setFont(GlanceStyle::font(10));
        names->addWidget(flower);
    }
    layout->addLayout(names);
    layout->addStretch(1);

    auto* count = new QLabel(copiesText(row.copies), line);
    count->setObjectName(QStringLiteral("copies"));
    layout->addWidget(count);
    return line;
}

// A parent is painted before its children, so the rows lie on top of the panel.
void TwinList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), 9, 9);
    painter.fillPath(panel, palette().color(QPalette::Base));
}
