/*
 * Builds the preferences view: a header band, a row of tabs, and a scroll area that holds an
 * optional notice card above the page of the chosen tab. State lives in the model. Tab clicks and
 * buttons call into it, and its changed signal comes back as a queued rebuild that makes a new
 * card and, except for a live page that is still current, a new page. Beside that loop run the
 * hover previews, delayed by the scheduler, and the height measuring, which tells the model how
 * far content and viewport differ. Deferred work finds the view through the weak handle m_self or
 * has it as timer context, so it does nothing once the view is gone.
 */
#include "OrvalinUI/Settings/Shell/PreferencesView.h"

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Account/AccountModel.h"
#include "OrvalinUI/Ring/VanelPreviewView.h"
#include "OrvalinUI/Settings/Design/RingMark.h"
#include "OrvalinUI/Settings/General/GeneralChoices.h"
#include "OrvalinUI/Settings/Shell/FocusedWheel.h"
#include "OrvalinUI/Settings/Shell/PreferencesMetrics.h"
#include "OrvalinUI/Settings/Vanels/ArrangeSheet.h"
#include "OrvalinUI/Settings/Vanels/VanelList.h"
#include "OrvalinUI/Text/HeadingText.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Widgets/TabSegments.h"
#include "OrvalinUI/Widgets/TopColumnLayout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain text format makes a string such as "a <b> c" appear literally instead of being read as
// rich text. Labels wrap by default; callers that need a single line switch wrapping off
// afterwards.
QLabel* text(const QString& words, const ScaledFont::Style& style, QWidget* parent = nullptr)
{
    auto* label = new QLabel(words, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    ScaledFont::apply(*label, style);
    return label;
}

// Constructing the layout with an owner installs it there, so the owner must not have a layout
// yet. Margins start at zero instead of the style's defaults, and callers that want an inset set
// it on the returned layout.
QVBoxLayout* topColumn(QWidget* owner, int spacing)
{
    auto* layout = new TopColumnLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Titles come out in the order of the enum's cases. tabIndex and the tab callback in the
// constructor count in that same order, so an index means the same tab in all three.
QStringList tabTitles()
{
    QStringList titles;
    for (const auto& [tab, raw] : EnumTraits<PreferencesModel::Tab>::cases)
        titles << PreferencesModel::title(tab);
    return titles;
}

// Gives the position of a tab among the enum's cases: the second case gives 1. A value that is not
// listed falls back to the first tab.
int tabIndex(PreferencesModel::Tab tab)
{
    const auto& cases = EnumTraits<PreferencesModel::Tab>::cases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].first == tab)
            return int(i);
    }
    return 0;
}

// A card of one colour: a faint fill, a border, content 14 points in.
class NoticeCard final : public QFrame {
public:
    // The column is installed here, so code that fills a card reaches it through layout() and adds
    // rows 8 apart.
    NoticeCard(const QColor& colour, QWidget* parent = nullptr)
        : QFrame(parent)
        , m_colour(colour)
    {
        topColumn(this, 8)->setContentsMargins(14, 14, 14, 14);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = m_colour;
        fill.setAlphaF(0.1);
        QColor border = m_colour;
        border.setAlphaF(0.35);
        painter.setPen(QPen(border, 1));
        painter.setBrush(fill);
        // The half-pixel inset puts the one-wide pen on whole pixels. On a card 100 wide the
        // outline runs from 0.5 to 99.5, so its strokes cover 0 to 1 and 99 to 100, and nothing is
        // cut off at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    QColor m_colour;
};

// The header band's faint fill and the divider along its bottom.
class HeaderBand final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Both colours derive from the palette's text colour, so the band darkens a light theme and
    // lightens a dark one. The divider is the last pixel row: in a band 72 high it sits at y 71.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.035);
        painter.fillRect(rect(), fill);
        QColor line = palette().color(QPalette::WindowText);
        line.setAlphaF(0.15);
        painter.fillRect(QRect(0, height() - 1, width(), 1), line);
    }
};

QWidget* cardTitle(const QString& symbol, const QString& words, const QColor& colour, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* icon = new QLabel(row);
    // Rendering at the row's device pixel ratio keeps the symbol sharp on high-density screens.
    icon->setPixmap(SymbolIcon::tinted(symbol, 15, colour, row->devicePixelRatioF()));
    layout->addWidget(icon);
    QLabel* title = text(words, {15, QFont::DemiBold}, row);
    title->setObjectName(QStringLiteral("cardTitle"));
    QPalette coloured = title->palette();
    coloured.setColor(QPalette::WindowText, colour);
    title->setPalette(coloured);
    // The stretch gives the title all the width the icon leaves, so a long title wraps beside the
    // icon.
    layout->addWidget(title, 1);
    return row;
}

} // namespace

// The header, tabs and scroll area must exist before the first rebuildNow, which uses m_mark,
// m_tabs and m_scroll without checking them. A scheduler passed in stays the caller's and has to
// outlive the view's use of it; without one the view makes and owns a timer scheduler.
PreferencesView::PreferencesView(PreferencesModel& model, QWidget* parent, Scheduler* scheduler)
    : QWidget(parent)
    , m_model(model)
    , m_scheduler(scheduler)
    , m_self(std::make_shared<PreferencesView*>(this))
{
    if (!m_scheduler) {
        m_ownScheduler = std::make_unique<TimerScheduler>();
        m_scheduler = m_ownScheduler.get();
    }
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setMinimumHeight(int(PreferencesMetrics::minimumContentHeight));
    auto* layout = topColumn(this, 0);
    layout->addWidget(makeHeader());

    m_tabs = new TabSegments(tabTitles(), tabIndex(m_model.tab()), [this](int index) {
        const auto& cases = EnumTraits<Tab>::cases;
        // The index comes from the widget, so it is checked against the cases before it picks one;
        // anything out of range is ignored.
        if (index >= 0 && std::size_t(index) < cases.size())
            m_model.setTab(cases[std::size_t(index)].first);
    });
    auto* tabHolder = new QWidget(this);
    auto* tabLayout = new QHBoxLayout(tabHolder);
    tabLayout->setContentsMargins(int(inset), 16, int(inset), 0);
    tabLayout->addWidget(m_tabs);
    layout->addWidget(tabHolder);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("page"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setMinimumHeight(int(minimumScrollHeight));
    m_column = new QWidget;
    m_column->setAutoFillBackground(false);
    m_columnLayout = topColumn(m_column, int(pageSpacing));
    m_columnLayout->setContentsMargins(int(inset), int(inset), int(inset), int(inset));
    m_scroll->setWidget(m_column);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The filters go in after m_scroll and m_column are set, because eventFilter compares against
    // both. The viewport reports changes of the visible height, the column changes of the content.
    m_scroll->viewport()->installEventFilter(this);
    m_column->installEventFilter(this);
    layout->addWidget(m_scroll, 1);

    new FocusedWheel(*this);
    rebuildNow();
    // The rebuild is queued before the scroll, so a scroll asked for in the same change looks for
    // its target on the new page.
    connect(&m_model, &ObservableModel::changed, this, [this] {
        rebuildLater();
        if (m_model.scrollTarget())
            scrollLater();
    });
}

// Wider than the design's narrowest where the tab titles need it at their
// smallest size, as in the longer languages.
QSize PreferencesView::minimumSizeHint() const
{
    // Width and height are raised separately: a layout hint wider than the narrowest width is
    // kept, while a smaller one is lifted to it.
    return QWidget::minimumSizeHint().expandedTo(QSize(int(narrowest), int(PreferencesMetrics::minimumContentHeight)));
}

// Emptying the shared handle first makes a callback that still holds it see null rather than a
// view being torn down. The preview is its own window, so it is closed here explicitly.
PreferencesView::~PreferencesView()
{
    *m_self = nullptr;
    closePreview();
}

QColor PreferencesView::tint()
{
    return QColor::fromRgbF(0.76f, 0.38f, 0.10f, 1.0f);
}

// Returns a block without a parent; the layout it is added to adopts it. The content widgets are
// adopted by the block in the same way, so the caller hands over their ownership.
QWidget* PreferencesView::section(const QString& title, const std::optional<QString>& note,
                                  const QList<QWidget*>& content)
{
    auto* block = new QWidget;
    auto* layout = topColumn(block, 9);
    QLabel* heading = text(HeadingText::shown(title), {12.5, QFont::DemiBold}, block);
    heading->setObjectName(QStringLiteral("sectionTitle"));
    // Works on a copy of the font that the scaled style has already set, so size and weight
    // survive and just the letter spacing changes.
    QFont tracked = heading->font();
    tracked.setLetterSpacing(QFont::AbsoluteSpacing, 0.7);
    heading->setFont(tracked);
    layout->addWidget(heading);
    if (note) {
        QLabel* noted = text(*note, {13.5}, block);
        noted->setObjectName(QStringLiteral("sectionNote"));
        layout->addWidget(noted);
    }
    for (QWidget* item : content)
        layout->addWidget(item);
    return block;
}

// The stretch between the two labels pushes the name to the left edge and the value to the right.
// Content is optional: null gives the row alone.
QWidget* PreferencesView::labeled(const QString& label, const QString& value, QWidget* content)
{
    auto* block = new QWidget;
    auto* layout = topColumn(block, 3);
    auto* row = new QWidget(block);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    QLabel* name = text(label, {14, QFont::Medium}, row);
    name->setWordWrap(false);
    rowLayout->addWidget(name);
    rowLayout->addStretch(1);
    QLabel* shown = text(value, {13.5}, row);
    shown->setWordWrap(false);
    shown->setObjectName(QStringLiteral("labeledValue"));
    rowLayout->addWidget(shown);
    layout->addWidget(row);
    if (content)
        layout->addWidget(content);
    return block;
}

// Registers a maker whose page is built again on every rebuild. A maker that is an empty function
// counts as none, so makePage goes back to its own choice for that tab.
void PreferencesView::setPage(Tab tab, PageMaker make)
{
    m_livePages.erase(tab);
    m_pages[tab] = std::move(make);
    // Forgetting which tab the page was built for makes rebuildNow replace it, even if the tab is
    // on screen and was live until now.
    m_pageTab.reset();
    rebuildNow();
}

// A live page stays in place while its tab is current, so it has to follow model changes by
// itself. That preserves state held in its widgets, such as focus or half-typed text, which a
// rebuild would lose.
void PreferencesView::setLivePage(Tab tab, PageMaker make)
{
    m_livePages.insert(tab);
    m_pages[tab] = std::move(make);
    m_pageTab.reset();
    rebuildNow();
}

QWidget* PreferencesView::makeHeader()
{
    auto* band = new HeaderBand(this);
    auto* layout = new QHBoxLayout(band);
    layout->setSpacing(11);
    layout->setContentsMargins(int(inset), 16, int(inset), 16);
    m_mark = new RingMark(40, false, false, m_model.bloom(), band);
    layout->addWidget(m_mark);
    QLabel* title = text(QStringLiteral("Orvalin"), {17, QFont::DemiBold}, band);
    title->setWordWrap(false);
    layout->addWidget(title);
    layout->addStretch(1);
    return band;
}

// The sandboxed how-to card wins over the permission card.
QWidget* PreferencesView::makeCard() const
{
    if (m_model.isSandboxed()) {
        const QColor green(0x28, 0xa7, 0x45);
        auto* card = new NoticeCard(green);
        card->setObjectName(QStringLiteral("howToUseCard"));
        card->layout()->addWidget(cardTitle(QStringLiteral("checkmark.circle.fill"), tr("Two ways to use Orvalin"),
                                            green, card));
        card->layout()->addWidget(text(tr("Select text, then choose Services, Open in Orvalin. Pick a vanel and it "
                                          "replaces your selection right there."),
                                       {14}, card));
        card->layout()->addWidget(
            text(tr("Or click the flower, pick a vanel, and press Ctrl V to paste it."), {14}, card));
        return card;
    }
    if (m_model.isAccessibilityTrusted())
        return nullptr;
    const QColor orange(0xff, 0x95, 0x00);
    auto* card = new NoticeCard(orange);
    card->setObjectName(QStringLiteral("permissionCard"));
    const PermissionCopy& copy = m_model.permissionCopy();
    card->layout()->addWidget(cardTitle(QStringLiteral("exclamationmark.triangle.fill"), copy.title, orange, card));
    card->layout()->addWidget(text(copy.needed, {14}, card));
    auto* button = new QPushButton(tr("Open Privacy Settings"), card);
    button->setObjectName(QStringLiteral("grantAccessibility"));
    // The card is the connection's context and the model is captured by reference, so the click
    // goes straight to the model and the connection ends when a rebuild deletes the card.
    connect(button, &QPushButton::clicked, card, [&model = m_model] { model.onGrantAccessibility(); });
    auto* holder = new QWidget(card);
    auto* holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(button);
    holderLayout->addStretch(1);
    card->layout()->addWidget(holder);
    return card;
}

// A registered maker wins over the built-in pages. Without one, the vanels and workflows tabs have
// their own page here and the other tabs show a notice.
QWidget* PreferencesView::makePage()
{
    const Tab tab = m_model.tab();
    if (const auto made = m_pages.find(tab); made != m_pages.end() && made->second)
        return made->second(m_model, *this);
    switch (tab) {
    case Tab::vanels:
        return section(tr("Your vanels"), std::nullopt, {vanelsSection()});
    case Tab::workflows:
        return section(tr("Your workflows"),
                       tr("A workflow opens a link or an app when you click its vanel. It sits on your flower "
                          "with your prompts."),
                       {workflowsSection()});
    default:
        return missingPage();
    }
}

QWidget* PreferencesView::missingPage() const
{
    QLabel* missing = text(tr("This page is not available in this build yet."), {14});
    missing->setObjectName(QStringLiteral("missingPage"));
    return missing;
}

// The button's own connection holds the action, so the two disappear together on a rebuild.
// Whatever the action captures must live at least as long as the button.
QWidget* PreferencesView::addButton(const QString& title, const QString& symbol, std::function<void()> action) const
{
    auto* button = new QToolButton;
    button->setText(title);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(SymbolIcon::tinted(symbol, 14, tint(), devicePixelRatioF())));
    QPalette tinted = button->palette();
    tinted.setColor(QPalette::ButtonText, tint());
    button->setPalette(tinted);
    ScaledFont::apply(*button, {14});
    connect(button, &QToolButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

QWidget* PreferencesView::vanelsSection()
{
    const std::vector<VanelRows::Listed> rows = VanelRows::ringRows(m_model.vanels(), m_model.clipboardVanelSlot());
    auto* block = new QWidget;
    auto* layout = topColumn(block, 9);
    layout->addWidget(new VanelList(rows, *this, block));

    auto* buttons = new QWidget(block);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 8, 0, 0);
    buttonLayout->setSpacing(22);
    QWidget* add = addButton(tr("Add Vanel"), QStringLiteral("plus"), [&model = m_model] { model.onAddVanel(); });
    add->setObjectName(QStringLiteral("addVanel"));
    buttonLayout->addWidget(add);
    QWidget* import = addButton(tr("Import Prompts"), QStringLiteral("square.and.arrow.down"),
                                [&model = m_model] { model.onImportPrompts(); });
    import->setObjectName(QStringLiteral("importPrompts"));
    buttonLayout->addWidget(import);
    // Arranging goes through the view because it owns the sheet and its flag; the two buttons
    // before it call the model directly.
    QWidget* arrange = addButton(tr("Arrange"), QStringLiteral("arrow.up.arrow.down"), [this] { setArranging(true); });
    arrange->setObjectName(QStringLiteral("arrange"));
    buttonLayout->addWidget(arrange);
    buttonLayout->addStretch(1);
    layout->addWidget(buttons);

    QWidget* rightAway = GeneralChoices::sendRightAwayToggle(m_model);
    rightAway->setContentsMargins(0, 14, 0, 0);
    layout->addWidget(rightAway);
    return block;
}

QWidget* PreferencesView::workflowsSection()
{
    auto* block = new QWidget;
    auto* layout = topColumn(block, 9);
    const std::vector<VanelRows::Listed> rows = VanelRows::workflowRows(m_model.vanels());
    // An empty list is replaced by a line of text, while the add button below is shown in both
    // cases.
    if (rows.empty()) {
        QLabel* none = text(tr("No workflows yet."), {14}, block);
        none->setObjectName(QStringLiteral("noWorkflows"));
        layout->addWidget(none);
    } else {
        layout->addWidget(new VanelList(rows, *this, block));
    }
    auto* holder = new QWidget(block);
    auto* holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 8, 0, 0);
    QWidget* add = addButton(tr("Add Workflow"), QStringLiteral("plus"), [&model = m_model] { model.onAddWorkflow(); });
    add->setObjectName(QStringLiteral("addWorkflow"));
    holderLayout->addWidget(add);
    holderLayout->addStretch(1);
    layout->addWidget(holder);
    return block;
}

// Acts on a change alone, so asking again while a sheet is open does not open a second one.
// Passing false just lowers the flag and leaves an open sheet as it is.
void PreferencesView::setArranging(bool value)
{
    if (m_arranging == value)
        return;
    m_arranging = value;
    if (value)
        openArrangeSheet();
}

// The sheet gets a fresh list each time; it never closes itself.
void PreferencesView::openArrangeSheet()
{
    const std::vector<VanelRows::Listed> rows = VanelRows::ringRows(m_model.vanels(), m_model.clipboardVanelSlot());
    // The callbacks are built before the sheet exists, so they share a holder that is filled
    // afterwards. Its guarded pointer turns null if the sheet is deleted first, for instance
    // together with this view, its parent.
    auto sheet = std::make_shared<QPointer<ArrangeSheet>>();
    auto finish = [self = std::weak_ptr(m_self), sheet] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_arranging = false;
        // Deletion is deferred because this runs inside a callback of the sheet itself, which must
        // survive until that call has returned.
        if (*sheet)
            (*sheet)->deleteLater();
    };
    *sheet = new ArrangeSheet(
        VanelRows::arrangeable(rows),
        [self = std::weak_ptr(m_self), finish](const std::vector<QUuid>& ids) {
            // The flag is lowered before the new order reaches the model, so anything the model
            // sets off already finds arranging finished. The ids stay valid, as the sheet is not
            // deleted until later.
            finish();
            if (auto alive = self.lock(); alive && *alive)
                (*alive)->m_model.onArrange(ids);
        },
        finish, this);
    (*sheet)->setObjectName(QStringLiteral("arrangeSheet"));
    (*sheet)->open();
}

// Starts the wait for a preview. Timers are not cancelled: each compares its own vanel with the
// hovered one when it fires. Moving from A to B within the delay leaves A's timer to find B
// hovered and do nothing, while B's opens the preview. The clipboard opener gets no preview and is
// handled as a leave.
void PreferencesView::rowEntered(const Vanel& vanel, QWidget& row)
{
    if (vanel.id == Vanel::clipboardOpenerID)
        return rowLeft(vanel);
    m_hoveredVanelID = vanel.id;
    // A rebuild can delete the row during the delay, so it is held by a guarded pointer, while the
    // vanel is copied into the callback.
    QPointer<QWidget> target(&row);
    m_scheduler->after(previewDelay, [self = std::weak_ptr(m_self), vanel, target] {
        auto alive = self.lock();
        if (!alive || !*alive || !target)
            return;
        PreferencesView& view = **alive;
        if (view.m_hoveredVanelID == vanel.id)
            view.openPreview(vanel, *target);
    });
}

void PreferencesView::rowLeft(const Vanel& vanel)
{
    // Enter and leave can arrive in either order. If B is entered before A reports its leave, the
    // late leave must not clear B or close its preview.
    if (m_hoveredVanelID != vanel.id)
        return;
    m_hoveredVanelID.reset();
    closePreview();
}

void PreferencesView::openPreview(const Vanel& vanel, QWidget& row)
{
    // Comes before the new id is stored, since closing also clears that id. It also keeps to one
    // preview at a time.
    closePreview();
    m_previewedVanelID = vanel.id;
    // Vanels whose group is the previewed one are passed along as its contents, in the model's
    // order; for a vanel that groups nothing the list is empty.
    std::vector<Vanel> inside;
    for (const Vanel& member : m_model.vanels()) {
        if (member.groupID == vanel.id)
            inside.push_back(member);
    }
    auto* popup = new QFrame(this, Qt::ToolTip | Qt::FramelessWindowHint);
    popup->setObjectName(QStringLiteral("vanelPreview"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = topColumn(popup, 0);
    layout->addWidget(new VanelPreviewView(vanel, std::move(inside), popup));
    // The popup needs its final width before it can be centred. With a row 200 wide and a popup
    // 120 wide, its left edge lands 100 - 60 = 40 to the right of the row's, directly below the
    // row.
    popup->adjustSize();
    const QPoint below = row.mapToGlobal(QPoint(row.width() / 2, row.height()));
    popup->move(below.x() - popup->width() / 2, below.y());
    popup->show();
    m_preview = popup;
}

// Can be called with no preview open. Closing also deletes the popup, which was created with
// delete on close.
void PreferencesView::closePreview()
{
    m_previewedVanelID.reset();
    if (m_preview)
        m_preview->close();
    m_preview = nullptr;
}

// Merges changes: three in one turn of the event loop give one rebuild. The flag is tested again
// when the timer fires, because a direct rebuildNow in between has already done the work and
// cleared it.
void PreferencesView::rebuildLater()
{
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        if (m_rebuildQueued)
            rebuildNow();
    });
}

// Every page is built afresh from the model; the scroll position stays.
void PreferencesView::rebuildNow()
{
    m_rebuildQueued = false;
    // Read before anything is removed, because the scroll bar's value may shrink with its range
    // while the content changes.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    m_mark->setBloom(m_model.bloom());
    m_tabs->apply(tabTitles(), tabIndex(m_model.tab()));
    // The preview belongs to a row that may be about to go, and a deleted row could no longer
    // report the leave that closes it.
    if (m_page && m_previewedVanelID)
        closePreview();
    // The page survives when it exists, was built for the current tab and that tab is live. The
    // card is made anew in any case.
    const bool keepsPage = m_page && m_pageTab == m_model.tab() && m_livePages.count(m_model.tab());
    for (QWidget* old : {m_card, keepsPage ? nullptr : m_page}) {
        if (!old)
            continue;
        // Hiding takes the old widget out of the layout at once. Deletion waits for the event
        // loop, as the rebuild may have been started by a control inside that very widget.
        old->hide();
        old->deleteLater();
    }
    m_card = makeCard();
    if (m_card)
        m_columnLayout->insertWidget(0, m_card);
    if (!keepsPage) {
        m_page = makePage();
        m_pageTab = m_model.tab();
        m_columnLayout->addWidget(m_page);
    }
    // Shown at once: a layout would show them a turn later, and the page
    // would be empty for one layout pass, which scrolls back to the top.
    for (QWidget* made : {m_card, m_page}) {
        if (made)
            made->show();
    }
    m_scroll->verticalScrollBar()->setValue(scrolled);
    measure();
}

// Reports content height minus viewport height: 700 in a viewport of 520 gives 180, and a negative
// number means room to spare. Sizes equal to the last ones measured are not reported again, so
// repeated layout events do not repeat the same difference.
void PreferencesView::measure()
{
    // Sizes mean nothing before the window is laid out on the screen.
    if (!isVisible())
        return;
    const int width = m_scroll->viewport()->width();
    QLayout* layout = m_column->layout();
    layout->activate();
    // Wrapped labels make the height depend on the width, so it is asked for at the viewport's
    // width where the layout supports that.
    const double content = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                       : layout->totalSizeHint().height();
    const double viewport = m_scroll->viewport()->height();
    if (content == m_contentHeight && viewport == m_viewportHeight)
        return;
    m_contentHeight = content;
    m_viewportHeight = viewport;
    if (content <= 0 || viewport <= 0)
        return;
    m_model.onContentHeightDelta(content - viewport);
}

// Scrolls to the block whose scroll id property equals the model's target. It waits a turn and
// then reads the target afresh, so it uses the latest one and stops if there is none.
void PreferencesView::scrollLater()
{
    QTimer::singleShot(0, this, [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        PreferencesView& view = **alive;
        const std::optional<QString> target = view.m_model.scrollTarget();
        if (!target)
            return;
        // A rebuild still waiting is done now; otherwise the scroll would land on a page about to
        // be replaced. The timer already queued for it then finds the flag cleared.
        if (view.m_rebuildQueued)
            view.rebuildNow();
        // A page built on this turn has its place, and the scroll bar its
        // range, only once laid out.
        view.m_column->layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* block : view.m_column->findChildren<QWidget*>()) {
            // Replaced pages stay children of the column until their deferred deletion, but they
            // are hidden. The visibility test skips them, so an old block with the same id is not
            // picked.
            if (block->isVisibleTo(view.m_column) && block->property(scrollIDProperty).toString() == *target) {
                const int top = block->mapTo(view.m_column, QPoint(0, 0)).y();
                view.m_scroll->verticalScrollBar()->setValue(top);
                break;
            }
        }
        // Cleared even when no block matched, so that later model changes do not scroll the page
        // again.
        view.m_model.setScrollTarget(std::nullopt);
    });
}

// Watches without consuming: the event still goes on to its widget. The filter runs before the
// widget handles the event, so measuring is put off a turn, when the new sizes are in place.
bool PreferencesView::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_scroll->viewport() || watched == m_column)
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        QTimer::singleShot(0, this, [self = std::weak_ptr(m_self)] {
            if (auto alive = self.lock(); alive && *alive)
                (*alive)->measure();
        });
    return QWidget::eventFilter(watched, event);
}
