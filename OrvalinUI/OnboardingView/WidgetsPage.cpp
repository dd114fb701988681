/*
 * Builds a still page of three cards that show the first vanels of the user's list as tiles, above
 * a note on how to start the widget. The constructor cuts one slice from the model's vanels, gives
 * all of it to the large card and three places each to the two small ones. widgetCard then lays
 * the tiles out row by row, with blanks where the last row runs short.
 */
#include "OrvalinUI/OnboardingView/WidgetsPage.h"

#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinGlance/VanelList/VanelListRow.h"
#include "OrvalinUI/OnboardingView/OnboardingCard.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Three rows take 3 * 36 + 2 * 6 = 120 points, and 140 with the card's inner margins, which fits
// the card height of 150 used below. Raising either number or mostShown needs that sum checked
// again.
constexpr int tileHeight = 36;
constexpr int cellSpacing = 6;

} // namespace

WidgetsPage::WidgetsPage(OnboardingModel& model, QWidget* parent)
    : QWidget(parent)
{
    using namespace OnboardingStyle;
    const std::vector<Vanel> shown = slice(model.vanels(), 0, mostShown);
    QVBoxLayout* column = pageColumn(*this);
    column->addWidget(title(QCoreApplication::translate("OnboardingView", "On your desktop", "Walkthrough window")));
    column->addWidget(lede(QCoreApplication::translate("OnboardingView", "Your vanels sit in a widget. Click one to copy its prompt.", "Walkthrough window")));
    // The order of these calls matters: the layout below picks the small cards by index 1 and 2,
    // after the large one at 0.
    m_cards.push_back(widgetCard(shown, 2, 330, 150));
    column->addWidget(m_cards.back(), 0, Qt::AlignHCenter);

    auto* smallCards = new QHBoxLayout;
    // The cards' shadow room makes the 14 points between them.
    smallCards->setSpacing(0);
    smallCards->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_cards.push_back(widgetCard(slice(shown, 0, 3), 1, 158, 150));
    // With four vanels this card holds one tile; with three or fewer it is an empty white card.
    m_cards.push_back(widgetCard(slice(shown, 3, 3), 1, 158, 150));
    smallCards->addWidget(m_cards[1], 0, Qt::AlignTop);
    smallCards->addWidget(m_cards[2], 0, Qt::AlignTop);
    column->addLayout(smallCards);
    column->addWidget(note(startingNote()));
    // Covers the child widgets too, so the tiles take no clicks although they are real list rows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The widget is a program of its own here, started from its desktop entry.
QString WidgetsPage::startingNote()
{
    //: %1 is the desktop widget's name in the applications menu; %2 the command that starts it, kept as it is
    return QCoreApplication::translate("OnboardingView", "Open %1 from your applications menu, or run %2.", "Walkthrough window")
        .arg(UnicodeText::isolated(QLatin1String(widgetEntryName)), UnicodeText::isolated(QLatin1String(widgetProgram)));
}

int WidgetsPage::rowCount(int vanelCount, int columns)
{
    if (columns <= 0 || vanelCount <= 0)
        return 0;
    // Rounds up: five vanels in two columns make (5 + 1) / 2 = 3 rows. The check above keeps a
    // column count of 0 from dividing.
    return (vanelCount + columns - 1) / columns;
}

std::vector<Vanel> WidgetsPage::slice(const std::vector<Vanel>& vanels, size_t from, size_t count)
{
    if (from >= vanels.size())
        return {};
    // Cut to the end of the list: from 3 with a count of 3 in a list of four gives the one vanel
    // at index 3.
    const size_t end = std::min(vanels.size(), from + count);
    return {vanels.begin() + std::ptrdiff_t(from), vanels.begin() + std::ptrdiff_t(end)};
}

QWidget* WidgetsPage::widgetCard(const std::vector<Vanel>& vanels, int columns, int width, int height)
{
    // Made without a parent; the constructor hands it over by adding it to a layout.
    auto* card = new OnboardingCard({Qt::white, Qt::transparent, 0, 20, true});
    const QMargins room = OnboardingCard::shadowRoom();
    // The given size is that of the white card alone, so the shadow's room is added here and again
    // in the layout's margins.
    card->setFixedSize(width + room.left() + room.right(), height + room.top() + room.bottom());
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(room.left() + 10, room.top() + 10, room.right() + 10, room.bottom() + 10);
    rows->setSpacing(cellSpacing);
    rows->setAlignment(Qt::AlignTop);
    const int count = int(vanels.size());
    for (int r = 0; r < rowCount(count, columns); ++r) {
        auto* row = new QHBoxLayout;
        row->setSpacing(cellSpacing);
        for (int c = 0; c < columns; ++c) {
            const int index = r * columns + c;
            // Five vanels in two columns leave index 5 blank. The empty widget has the same
            // stretch as a tile, so the last tile keeps its column's width.
            QWidget* cell = index < count ? static_cast<QWidget*>(new VanelListRow(vanels[size_t(index)],
                                                                                   VanelListRow::Look::tile))
                                          : new QWidget;
            cell->setFixedHeight(tileHeight);
            row->addWidget(cell, 1);
        }
        rows->addLayout(row);
    }
    return card;
}
