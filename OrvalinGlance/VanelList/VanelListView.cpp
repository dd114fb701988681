/*
 * Fills the widget once, in the constructor: a centred message when there is nothing to show, a
 * grid when there is more than one column, otherwise a single column. The message and both layouts
 * start from the same cut of the list, so a limit of zero or less gives the message rather than a
 * blank widget. Cells come from the row builder and are reparented to the view, which then owns
 * them.
 */
#include "OrvalinGlance/VanelList/VanelListView.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/GlanceText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QWidget* filling(QWidget* row, QSizePolicy::Policy vertical)
{
    // An ignored width keeps a long name from widening its cell: the layout's stretch alone
    // divides the width.
    row->setSizePolicy(QSizePolicy::Ignored, vertical);
    return row;
}
} // namespace

VanelListView::VanelListView(VanelListState state, qint64 limit, qint64 columns, RowBuilder row,
                             QWidget* parent)
    : QWidget(parent)
    , m_state(std::move(state))
    , m_limit(limit)
    , m_columns(std::max<qint64>(columns, 1))
    , m_row(std::move(row))
{
    // The message goes first, so both builders can count on at least one vanel and a limit of at
    // least 1.
    if (const auto text = message())
        buildMessage(*text);
    else if (m_columns > 1)
        buildGrid(shown());
    else
        buildColumn(shown());
}

std::vector<Vanel> VanelListView::shown() const
{
    if (m_state.kind == VanelListState::Kind::storageMissing || m_limit <= 0)
        return {};
    // The return above keeps negative limits from this cast, which would turn -1 into a huge count
    // and show the whole list.
    const auto count = std::min<std::size_t>(m_state.list.size(), static_cast<std::size_t>(m_limit));
    return {m_state.list.begin(), m_state.list.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::optional<QString> VanelListView::message() const
{
    if (m_state.kind == VanelListState::Kind::storageMissing)
        return GlanceText::tr("Open Orvalin once to set this up.");
    if (shown().empty())
        return GlanceText::tr("Open Orvalin once and your prompts appear here.");
    return std::nullopt;
}

std::vector<std::vector<Vanel>> VanelListView::gridRows(const std::vector<Vanel>& shown, qint64 columns)
{
    // Clamped here too, since callers of this static method bypass the constructor; a width of 0
    // would never move `start` on. Five vanels at width 2 start rows at 0, 2 and 4, holding 2, 2
    // and 1.
    const auto width = static_cast<std::size_t>(std::max<qint64>(columns, 1));
    std::vector<std::vector<Vanel>> rows;
    for (std::size_t start = 0; start < shown.size(); start += width) {
        const auto end = std::min(start + width, shown.size());
        rows.emplace_back(shown.begin() + static_cast<std::ptrdiff_t>(start),
                          shown.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return rows;
}

void VanelListView::buildMessage(const QString& text)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("message"));
    label->setTextFormat(Qt::PlainText);
    label->setFont(GlanceStyle::font(10));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(label);
}

// A full list shares the height among its rows; a short one keeps each row at
// its own height, gathered at the top.
void VanelListView::buildColumn(const std::vector<Vanel>& vanels)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    // `shown()` never passes the limit, so full means equal to it: 4 vanels at limit 4 each take a
    // quarter of the height left after the spacing, while 3 keep the height of their size hints
    // above a stretch.
    const bool full = static_cast<qint64>(vanels.size()) >= m_limit;
    for (const Vanel& vanel : vanels) {
        QWidget* row = filling(m_row(vanel), full ? QSizePolicy::Ignored : QSizePolicy::Fixed);
        row->setParent(this);
        layout->addWidget(row, full ? 1 : 0);
    }
    if (!full)
        layout->addStretch(1);
}

// A short last row gets one filler, however many cells it lacks, so its cells
// take their share of the width with the filler, not of `columns` cells.
void VanelListView::buildGrid(const std::vector<Vanel>& vanels)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (const auto& cells : gridRows(vanels, m_columns)) {
        auto* line = new QHBoxLayout;
        line->setSpacing(spacing);
        for (const Vanel& vanel : cells) {
            QWidget* cell = filling(m_row(vanel), QSizePolicy::Ignored);
            cell->setParent(this);
            line->addWidget(cell, 1);
        }
        // One cell in a row of three columns gets half the width, the filler the other half.
        if (static_cast<qint64>(cells.size()) < m_columns) {
            // A clear widget rather than a stretch: the spacing applies before it as before a cell.
            auto* filler = new QWidget(this);
            filler->setObjectName(QStringLiteral("filler"));
            filler->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            line->addWidget(filler, 1);
        }
        // Equal stretch gives a short last row the same height as the others.
        layout->addLayout(line, 1);
    }
}
