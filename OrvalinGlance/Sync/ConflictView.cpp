/*
 * Draws the model's current question and builds its header, page and footer anew whenever the
 * model reports a change. The view keeps no answers itself: a click writes to the model or calls
 * one of its actions, and the model's changed signal leads back to redraw. That signal arrives
 * while the click is still being handled, so old widgets are detached at once but deleted later.
 * The outer frame, the scroll area and the button row are made once and reused.
 */
#include "OrvalinGlance/Sync/ConflictView.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/GlanceText.h"
#include "OrvalinGlance/Style/LimitedText.h"
#include "OrvalinGlance/Sync/ConflictCard.h"
#include "OrvalinGlance/Sync/TwinList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A widget of the last drawing may be the one whose click is being handled:
// it leaves the view at once and is deleted once the click is over.
void discard(QWidget* widget)
{
    // New widgets reuse the object names of the old ones, so an old one left as a child until its
    // deletion could still be found by name.
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

// Empties a layout but keeps the layout itself. takeAt hands over the item, and deleting an item
// doesn't delete its widget, hence the discard. A nested layout is its own item: it is emptied
// first and then goes with the delete.
void clear(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            discard(widget);
        if (QLayout* inner = item->layout())
            clear(inner);
        delete item;
    }
}

LimitedText* text(const QString& content, const QFont& font, QWidget* parent, const char* name)
{
    auto* label = new LimitedText(content, font, 0, parent);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}
} // namespace

ConflictView::ConflictView(ConflictModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setMinimumSize(560, 380);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("header"));
    auto* header = new QVBoxLayout(m_header);
    header->setContentsMargins(20, 16, 20, 16);
    header->setSpacing(4);
    root->addWidget(m_header);
    root->addWidget(divider(this));

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A bar that is always there keeps the page width the same for short and long questions, so
    // the cards don't rewrap between them.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setBackgroundRole(QPalette::Window);
    root->addWidget(m_scroll, 1);
    root->addWidget(divider(this));

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("footer"));
    auto* footer = new QVBoxLayout(m_footer);
    footer->setContentsMargins(20, 14, 20, 14);
    footer->setSpacing(8);
    // The button row stays the first item of the footer for the life of the view; fillFooter
    // counts on finding it at index 0.
    m_buttons = new QHBoxLayout;
    footer->addLayout(m_buttons);
    root->addWidget(m_footer);

    // The signal only covers later changes, so the state the model already has is drawn by the
    // direct call below.
    connect(m_model, &ConflictModel::changed, this, &ConflictView::redraw);
    redraw();
}

QString ConflictView::counterText(const ConflictModel& model)
{
    // A single question needs no counter. Pages count from 0, so page 0 of 3 reads "1 of 3".
    if (model.pageCount() < 2)
        return {};
    //: The first %lld is the question shown, the second how many there are
    return GlanceText::filled(GlanceText::tr("%lld of %lld", "Sync questions, which question this is"),
                              {QString::number(model.page() + 1), QString::number(model.pageCount())});
}

QString ConflictView::titleText(const ConflictModel& model)
{
    // With twins present, page 0 has no current item, and that absence is what selects the twin
    // texts here, in instructionText and in the footer.
    if (const auto item = model.currentItem())
        return ConflictModel::headline(item->kind);
    return GlanceText::tr("Some vanels are on your flower twice", "Twin vanels heading");
}

QString ConflictView::instructionText(const ConflictModel& model)
{
    if (model.currentItem())
        return GlanceText::tr("Pick the one to keep. The other is discarded on every device, so take a "
                              "moment over it.",
                              "Sync conflict screen, instruction");
    return GlanceText::tr("Sync brought in a second copy of these. Remove Extra Copies keeps one of each.",
                          "Twin vanels explanation");
}

void ConflictView::redraw()
{
    // The fill methods use the model without a check of their own, so this test has to come before
    // them.
    if (!m_model)
        return;
    fillHeader();
    // The old page is taken out first because setWidget deletes the widget it replaces at once,
    // and that page may hold the card whose click led here. On the first drawing there is none and
    // old is null.
    QWidget* old = m_scroll->takeWidget();
    m_scroll->setWidget(pageContent());
    if (old)
        discard(old);
    fillFooter();
}

void ConflictView::fillHeader()
{
    auto* header = static_cast<QVBoxLayout*>(m_header->layout());
    clear(header);
    if (const QString counter = counterText(*m_model); !counter.isEmpty())
        header->addWidget(text(counter, GlanceStyle::font(12), m_header, "counter"));
    header->addWidget(text(titleText(*m_model), GlanceStyle::font(15, QFont::DemiBold), m_header, "title"));
    header->addWidget(text(instructionText(*m_model), GlanceStyle::font(12), m_header, "instruction"));
}

QWidget* ConflictView::pageContent()
{
    // Made without a parent; the scroll area takes ownership in setWidget.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("page"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    if (const auto item = m_model->currentItem()) {
        // An id missing from the map means no answer yet, so neither card is picked; true picks
        // mine and false picks theirs.
        const auto picked = m_model->chosen().find(item->id);
        const auto isPicked = [&](bool keepsMine) {
            return picked != m_model->chosen().end() && picked->second == keepsMine;
        };
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        for (const bool keepsMine : {true, false}) {
            auto* card = new ConflictCard(keepsMine ? item->mine : item->theirs, keepsMine,
                                          isPicked(keepsMine), content);
            // The id and the side are captured by value, as item is a local copy that is gone by
            // the time of the click. choose redraws before it returns, so this card has already
            // left the view by then.
            connect(card, &ConflictCard::clicked, this, [this, id = item->id, keepsMine] {
                if (m_model)
                    m_model->choose(id, keepsMine);
            });
            // Top alignment lets a card keep its own height instead of stretching to that of a
            // taller neighbour.
            row->addWidget(card, 1, Qt::AlignTop);
        }
        layout->addLayout(row);
    } else if (const auto& twins = m_model->twins()) {
        layout->addWidget(new TwinList(*twins, content));
    }
    layout->addStretch(1);
    return content;
}

// Appends to the button row, so the order of the calls is the order on screen from left to right.
QPushButton* ConflictView::footerButton(const QString& label, bool prominent)
{
    auto* button = new QPushButton(label, m_footer);
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    if (prominent) {
        button->setProperty("prominent", true);
        // The colours are set on a copy of the palette, so only this button takes the highlight.
        QPalette colours = button->palette();
        colours.setColor(QPalette::Button, colours.color(QPalette::Highlight));
        colours.setColor(QPalette::ButtonText, colours.color(QPalette::HighlightedText));
        button->setPalette(colours);
    }
    m_buttons->addWidget(button);
    return button;
}

void ConflictView::fillFooter()
{
    auto* footer = static_cast<QVBoxLayout*>(m_footer->layout());
    clear(m_buttons);
    // Only what follows the button row is removed, which is the "next" line of the last drawing.
    // Clearing the whole footer would delete the row that m_buttons points to.
    while (footer->count() > 1) {
        QLayoutItem* item = footer->takeAt(1);
        if (item->widget())
            discard(item->widget());
        delete item;
    }
    // clear removed the stretch along with the buttons; it is added again first to push them to
    // the right.
    m_buttons->addStretch(1);
    // The handlers capture the model and have it as their context, so Qt drops them when the model
    // is destroyed. They don't touch the view, which setPage redraws while the handler still runs.
    ConflictModel* model = m_model;
    const auto item = model->currentItem();
    // These two buttons only call the actions. The page moves on once the twins are cleared: page
    // 0 stays 0 and then means the first conflict.
    if (!item) {
        auto* keepBoth = footerButton(GlanceText::tr("Keep Both", "Twin vanels: leave them as they are"), false);
        keepBoth->setObjectName(QStringLiteral("keepBoth"));
        connect(keepBoth, &QPushButton::clicked, model, [model] { model->onKeepTwins(); });
        auto* remove = footerButton(GlanceText::tr("Remove Extra Copies", "Twin vanels: remove the doubles"), true);
        remove->setObjectName(QStringLiteral("removeExtraCopies"));
        connect(remove, &QPushButton::clicked, model, [model] { model->onRemoveTwins(); });
    } else {
        auto* later = footerButton(GlanceText::tr("Decide later"), false);
        later->setObjectName(QStringLiteral("decideLater"));
        connect(later, &QPushButton::clicked, model, [model] { model->onLater(); });
        if (!model->isLastPage()) {
            auto* next = footerButton(GlanceText::tr("Next", "Sync questions: on to the next question"), true);
            next->setObjectName(QStringLiteral("next"));
            // Next waits for an answer to the question shown, whichever side it picks.
            next->setEnabled(model->chosen().count(item->id) > 0);
            connect(next, &QPushButton::clicked, model, [model] { model->setPage(model->page() + 1); });
        } else {
            auto* keep = footerButton(GlanceText::tr("Keep what I chose"), true);
            keep->setObjectName(QStringLiteral("keepChosen"));
            // Checks the ids of all conflicts, not just this one, since setPage can reach the last
            // page past an unanswered question.
            keep->setEnabled(model->allAnswered());
            // onKeep takes its map by value, so it gets a copy that later changes to the model
            // don't reach.
            connect(keep, &QPushButton::clicked, model, [model] { model->onKeep(model->chosen()); });
        }
    }
    // Empty on the last page. With twins and two conflicts, page 0 names the first conflict and
    // adds "then 1 more".
    if (const auto next = model->nextLine()) {
        auto* line = text(*next, GlanceStyle::font(11.5), m_footer, "nextLine");
        footer->addWidget(line);
    }
}
