/*
 * Shows a card for each board that is neither the default one nor has a packID, and builds all
 * cards again after the model changes. makeCards filters the boards and makeCard stacks four
 * parts: name, app, vanels and reach. The controls change nothing themselves: they call the
 * model's handlers, and a result appears once the model signals a change. Between two builds
 * rebuildNow carries over what the user was typing, matched by board id, so the order of its steps
 * matters.
 */
#include "OrvalinUI/Settings/Apps/AppsTab.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinGlance/Style/PlainToolTip.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Settings/Apps/AppNameField.h"
#include "OrvalinUI/Settings/Shell/FilledPanel.h"
#include "OrvalinUI/Settings/Shell/InsetDivider.h"
#include "OrvalinUI/Settings/Shell/PageLayout.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"
#include "OrvalinUI/Widgets/TabSegments.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct AppsTabText {
    Q_DECLARE_TR_FUNCTIONS(AppsTab)
};

using PageLayout::column;
using PageLayout::label;
using PageLayout::row;

// The icon is drawn once, in the parent's current text colour and pixel ratio. The button has no
// text, so the accessible name is all a screen reader gets.
QToolButton* symbolButton(const QString& symbol, int size, const QString& accessibleName, const char* name,
                          QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(accessibleName);
    button->setIcon(QIcon(SymbolIcon::tinted(symbol, size, parent->palette().color(QPalette::WindowText),
                                             parent->devicePixelRatioF())));
    return button;
}

// The order has to match EnumTraits<AppReach>::cases, because reachIndex and the pick handler turn
// cases into segments and back by position alone.
QStringList reachTitles()
{
    return {AppsTabText::tr("Add to my vanels"), AppsTabText::tr("Only these vanels"), AppsTabText::tr("In every app")};
}

// A reach missing from the cases falls back to the first segment.
int reachIndex(AppReach reach)
{
    const auto& cases = EnumTraits<AppReach>::cases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].first == reach)
            return int(i);
    }
    return 0;
}

} // namespace

AppsTab::AppsTab(PreferencesView& view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
    , m_model(view.model())
{
    setObjectName(QStringLiteral("appsTab"));
    auto* items = new QWidget;
    QVBoxLayout* layout = column(items, cardSpacing);
    // Kept so that rebuildNow can put new cards above the Add App row, which is made once and
    // stays.
    m_itemsLayout = layout;
    auto* adding = new QWidget(items);
    QHBoxLayout* addingLayout = row(adding, 0);
    addingLayout->setContentsMargins(0, 8, 0, 0);
    QWidget* add = m_view.addButton(AppsTabText::tr("Add App"), QStringLiteral("plus"),
                                    [&model = m_model] { model.onAddApp(); });
    add->setObjectName(QStringLiteral("addApp"));
    addingLayout->addWidget(add);
    addingLayout->addStretch(1);
    layout->addWidget(adding);

    QVBoxLayout* outer = column(this, 0);
    //: Section title of the Apps page, shown upper-case
    outer->addWidget(
        PreferencesView::section(AppsTabText::tr("Your apps"),
                                 AppsTabText::tr("Vanels for one app. When that app is in front, its vanels are "
                                                 "on your flower."),
                                 {items}));
    // Changes within one turn of the event loop make one rebuild.
    m_rebuild.setSingleShot(true);
    m_rebuild.setInterval(0);
    connect(&m_rebuild, &QTimer::timeout, this, &AppsTab::rebuildNow);
    // Each change restarts the timer, so three changes in a row still end in one timeout.
    connect(&m_model, &ObservableModel::changed, &m_rebuild, qOverload<>(&QTimer::start));
    // The first build runs directly, so the page has its cards before it is shown.
    rebuildNow();
}

// A store change is no reason to save or lose a name being typed, nor to
// take the user out of the field: the edit moves to the new card, unless the
// board's stored name changed meanwhile. A control may be the sender of the
// change: the old cards go later.
void AppsTab::rebuildNow()
{
    // This build covers any change still waiting on the timer, so the pending one is dropped.
    m_rebuild.stop();
    // Keyed by board id and not by position, since boards may have been added, removed or
    // reordered. The edit of a board that is gone finds no card and is dropped.
    std::map<QUuid, AppNameField::Edit> edits;
    // Null on the first build, when there is nothing to carry over.
    if (m_cards) {
        for (QWidget* card : m_cards->findChildren<QWidget*>(QStringLiteral("appCard"))) {
            if (auto* field = card->findChild<AppNameField*>()) {
                // Both calls have to come before the hide below: hiding takes the focus away,
                // which would spoil the edit, and an unretired field saves its text when it hides.
                edits[card->property("boardID").toUuid()] = field->edit();
                field->retire();
            }
        }
        // Hidden now because deletion waits for the event loop; otherwise old and new cards would
        // show together for a moment.
        m_cards->hide();
        m_cards->deleteLater();
    }
    m_cards = makeCards();
    m_itemsLayout->insertWidget(0, m_cards);
    // A layout shows a new child of a shown parent only on a later turn.
    m_cards->show();
    // Edits are handed over after the new cards are shown, since focus takes effect at once only
    // on a visible widget.
    for (QWidget* card : m_cards->findChildren<QWidget*>(QStringLiteral("appCard"))) {
        const auto edit = edits.find(card->property("boardID").toUuid());
        if (edit != edits.end())
            card->findChild<AppNameField*>()->takeOver(edit->second);
    }
}

QWidget* AppsTab::makeCards()
{
    auto* cards = new QWidget;
    QVBoxLayout* layout = column(cards, cardSpacing);
    // A list of its own, not a view into the model, so building works on a fixed set of boards.
    const std::vector<Board> boards = appBoards(m_model.boards());
    if (boards.empty())
        layout->addWidget(label(AppsTabText::tr("No apps yet."), {14}, "noApps", cards));
    for (const Board& board : boards)
        layout->addWidget(makeCard(board));
    return cards;
}

// Of a default board, a board with a packID and a plain one, only the plain one is kept. The order
// stays that of the model.
std::vector<Board> AppsTab::appBoards(const std::vector<Board>& boards)
{
    std::vector<Board> shown;
    std::copy_if(boards.begin(), boards.end(), std::back_inserter(shown),
                 [](const Board& board) { return !board.isDefault && !board.packID; });
    return shown;
}

// Takes the first mapping that names the board; further ones for the same board do not show on its
// card. The result is a copy, so it holds nothing inside the model's list.
std::optional<AppMapping> AppsTab::mappingFor(const Board& board, const std::vector<AppMapping>& mappings)
{
    const auto found = std::find_if(mappings.begin(), mappings.end(),
                                    [&](const AppMapping& mapping) { return mapping.boardID == board.id; });
    return found == mappings.end() ? std::nullopt : std::optional<AppMapping>(*found);
}

QString AppsTab::reachExplanation(AppReach reach, const QString& appName)
{
    switch (reach) {
    case AppReach::everywhere:
        return AppsTabText::tr("These vanels are on your flower in every app.");
    case AppReach::only:
        //: %1 is an app's name, such as Firefox
        return AppsTabText::tr("In %1, your flower shows only these vanels.").arg(UnicodeText::isolated(appName));
    // The joining text stands after the switch, so that a reach outside the named cases gets a
    // sentence too.
    case AppReach::joins:
        break;
    }
    //: %1 is an app's name, such as Firefox
    return AppsTabText::tr("In %1, these vanels join your usual ones.").arg(UnicodeText::isolated(appName));
}

QWidget* AppsTab::makeCard(const Board& board)
{
    auto* card = new FilledPanel(FilledPanel::Fill::faint, 10);
    card->setObjectName(QStringLiteral("appCard"));
    // rebuildNow reads this property to pair an old card with its successor; without it, typed
    // names could not be carried over.
    card->setProperty("boardID", board.id);
    QVBoxLayout* layout = column(card, 12);
    layout->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    const std::optional<AppMapping> mapping = mappingFor(board, m_model.mappings());
    // A board with no app chosen yet lends its own name to the reach explanation.
    const QString appName = mapping ? mapping->applicationName : board.name;
    layout->addWidget(makeHeader(board, card));
    layout->addWidget(makeAppLine(board, mapping, card));
    layout->addWidget(makeVanels(board, card));
    layout->addWidget(makeReach(board, appName, card));
    return card;
}

// A name typed while the stored one changed elsewhere gives way to the new one.
QWidget* AppsTab::makeHeader(const Board& board, QWidget* card)
{
    auto* header = new QWidget(card);
    QHBoxLayout* layout = row(header, 10);
    // The handlers hold the model and a copy of the board, not the card, so they do not depend on
    // widgets that a rebuild deletes.
    PreferencesModel* model = &m_model;
    auto* name = new AppNameField(board.name, [model, board](const QString& renamed) {
        // The board is looked up again because the captured copy is as old as the card. If the
        // card was built with "Mail" and the store now says "Post", a typed "Work" is dropped; so
        // is a name for a board that no longer exists.
        const std::vector<Board>& now = model->boards();
        const auto live = std::find_if(now.begin(), now.end(), [&](const Board& b) { return b.id == board.id; });
        if (live != now.end() && live->name == board.name)
            model->onRenameBoard(board, renamed);
    }, header);
    name->setObjectName(QStringLiteral("appName"));
    layout->addWidget(name, 1, Qt::AlignVCenter);
    layout->addStretch(0);
    QToolButton* remove
        //: Button's spoken name; %1 is the name of an app's set of vanels
        = symbolButton(QStringLiteral("trash"), 13, AppsTabText::tr("Delete %1").arg(UnicodeText::isolated(board.name)), "deleteApp", header);
    connect(remove, &QToolButton::clicked, this, [model, board] { model->onDeleteBoard(board); });
    layout->addWidget(remove, 0, Qt::AlignVCenter);
    return header;
}

QWidget* AppsTab::makeAppLine(const Board& board, const std::optional<AppMapping>& mapping, QWidget* card)
{
    auto* line = new QWidget(card);
    QHBoxLayout* layout = row(line, 8);
    PreferencesModel* model = &m_model;
    // Without a mapping the line is a single button. It calls the same handler as Change App
    // below, so the model gets one kind of request for a first choice and for a later one.
    if (!mapping) {
        auto* choose = new QPushButton(AppsTabText::tr("Choose App…"), line);
        choose->setObjectName(QStringLiteral("chooseApp"));
        ScaledFont::apply(*choose, {14});
        connect(choose, &QPushButton::clicked, this, [model, board] { model->onChooseApp(board); });
        layout->addWidget(choose);
        layout->addStretch(1);
        return line;
    }
    //: %1 is an app's name, such as Firefox
    QLabel* forApp = label(AppsTabText::tr("For %1").arg(UnicodeText::isolated(mapping->applicationName)), {14}, "appFor", line);
    // Keeps the app's name on one line beside the Change App button.
    forApp->setWordWrap(false);
    layout->addWidget(forApp, 0, Qt::AlignVCenter);
    auto* change = new QToolButton(line);
    change->setObjectName(QStringLiteral("changeApp"));
    change->setText(AppsTabText::tr("Change App…"));
    change->setAutoRaise(true);
    change->setCursor(Qt::PointingHandCursor);
    // Works on a copy of the button's palette and changes just the text colour, so the other
    // colours still follow the theme.
    QPalette tinted = change->palette();
    tinted.setColor(QPalette::ButtonText, PreferencesView::tint());
    change->setPalette(tinted);
    ScaledFont::apply(*change, {13.5});
    connect(change, &QToolButton::clicked, this, [model, board] { model->onChooseApp(board); });
    layout->addWidget(change, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return line;
}

QWidget* AppsTab::makeVanels(const Board& board, QWidget* card)
{
    auto* block = new QWidget(card);
    QVBoxLayout* layout = column(block, 7);
    //: Heading above the vanels of one app on the Apps page
    layout->addWidget(label(AppsTabText::tr("VANELS FOR THIS APP"), {12, QFont::DemiBold}, "appVanelsTitle", block));
    const auto& all = m_model.appVanels();
    // A board without an entry is treated like one with an empty list, and both show "None yet."
    const auto found = all.find(board.id);
    const std::vector<Vanel> vanels = found == all.end() ? std::vector<Vanel>() : found->second;
    if (vanels.empty()) {
        layout->addWidget(label(AppsTabText::tr("None yet."), {14}, "noAppVanels", block));
    } else {
        auto* list = new FilledPanel(FilledPanel::Fill::window, 8, block);
        list->setObjectName(QStringLiteral("appVanels"));
        QVBoxLayout* rows = column(list, 0);
        for (std::size_t i = 0; i < vanels.size(); ++i) {
            // The divider goes before each row but the first: three rows get two dividers, a
            // single row gets none.
            if (i > 0)
                rows->addWidget(new InsetDivider(dividerInset, list));
            rows->addWidget(makeVanelRow(vanels[i], list));
        }
        layout->addWidget(list);
    }
    auto* adding = new QWidget(block);
    QHBoxLayout* addingLayout = row(adding, 0);
    addingLayout->setContentsMargins(0, 8, 0, 0);
    QWidget* add = m_view.addButton(AppsTabText::tr("Add Vanel"), QStringLiteral("plus"),
                                    [&model = m_model, board] { model.onAddAppVanel(board); });
    add->setObjectName(QStringLiteral("addAppVanel"));
    addingLayout->addWidget(add);
    addingLayout->addStretch(1);
    layout->addWidget(adding);
    return block;
}

QWidget* AppsTab::makeVanelRow(const Vanel& vanel, QWidget* list)
{
    auto* vanelRow = new QWidget(list);
    vanelRow->setObjectName(QStringLiteral("appVanelRow"));
    QHBoxLayout* layout = row(vanelRow, 11);
    layout->setContentsMargins(12, 8, 12, 8);
    auto* icon = new QLabel(vanelRow);
    icon->setFixedWidth(20);
    icon->setAlignment(Qt::AlignCenter);
    // Colour and pixel ratio come from the page itself, and the pixmap is fixed from then on; a
    // change of theme reaches it with the next rebuild.
    icon->setPixmap(SymbolIcon::tinted(vanel.iconSystemName, 15, palette().color(QPalette::WindowText),
                                       devicePixelRatioF()));
    layout->addWidget(icon);
    // A long name gives way in its middle, so the edit button stays in view.
    auto* name = new MiddleElidedLabel(StarterText::name(vanel), vanelRow);
    name->setObjectName(QStringLiteral("appVanelName"));
    // Carries the whole name, which the label may have shortened.
    name->setToolTip(PlainToolTip::of(StarterText::name(vanel)));
    ScaledFont::apply(*name, {15});
    layout->addWidget(name, 1);
    //: Button's spoken name; %1 is a vanel's name
    QToolButton* edit = symbolButton(QStringLiteral("pencil"), 13, AppsTabText::tr("Edit %1").arg(UnicodeText::isolated(vanel.name)),
                                     "editAppVanel", vanelRow);
    // The vanel is captured by value, because the list it came from is local to makeVanels and
    // gone by the time of a click.
    connect(edit, &QToolButton::clicked, this, [model = &m_model, vanel] { model->onEditVanel(vanel); });
    layout->addWidget(edit);
    return vanelRow;
}

// A pick is only a request: the segments show the stored reach until the
// refreshed board carries the new one.
QWidget* AppsTab::makeReach(const Board& board, const QString& appName, QWidget* card)
{
    auto* block = new QWidget(card);
    QVBoxLayout* layout = column(block, 5);
    PreferencesModel* model = &m_model;
    // Built without a select handler, which is set below because it needs the picker's own
    // pointer.
    auto* picker = new TabSegments(reachTitles(), reachIndex(board.reach()), {}, block);
    picker->setObjectName(QStringLiteral("appReach"));
    picker->setAccessibleName(AppsTabText::tr("Where these vanels show"));
    picker->setOnSelect([model, board, picker](int index) {
        const auto& cases = EnumTraits<AppReach>::cases;
        // Guards the array access below: an index of -1 or one past the last case is ignored.
        if (index < 0 || std::size_t(index) >= cases.size())
            return;
        // The segments go back to the stored reach before the request is made. With index 0 stored
        // and 2 picked, they return to 0, the model is asked for case 2, and 2 shows once a
        // rebuild brings a board that carries it.
        picker->apply(reachTitles(), reachIndex(board.reach()));
        model->onSetReach(board, cases[std::size_t(index)].first);
    });
    layout->addWidget(picker, 0, Qt::AlignLeft);
    // Reads the same stored reach as the segments, so the sentence and the chosen segment agree
    // while a request is pending.
    layout->addWidget(label(reachExplanation(board.reach(), appName), {13.5}, "appReachNote", block));
    return block;
}
