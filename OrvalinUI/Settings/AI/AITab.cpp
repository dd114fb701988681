/*
 * Builds the AI settings page as a disposable widget tree drawn from AITabState and its
 * PreferencesModel. rebuild() picks the service list or one service's page, puts save buttons
 * above and below it, and swaps the result in for the previous tree. Controls write to the state
 * instead of changing other widgets; its changed signal then queues one rebuild, so what is on
 * screen comes from the state. The buttons in the app rows bypass that state and call the model
 * directly. The state belongs to the closure made by maker() and must outlive the pages, which
 * hold it by reference.
 */
#include "OrvalinUI/Settings/AI/AITab.h"

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinGlance/Usage/UsageBloomView.h"
#include "OrvalinUI/Settings/AI/AIServicePage.h"
#include "OrvalinUI/Settings/AI/AITabBlocks.h"
#include "OrvalinUI/Settings/AI/AITabState.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Widgets/RetireLater.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Gives the free functions and lambdas here a tr() in the "AITab" context. AITabBlocks looks up
// its own sentence in the same context, so renaming it here alone would split the translations.
struct AITabText {
    Q_DECLARE_TR_FUNCTIONS(AITab)
};

// Installs the layout on owner and clears the style's default margins. Callers that want padding
// set the margins again afterwards, as panelPreview() and aiRow() do.
QHBoxLayout* tabLine(QWidget* owner, int spacing)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A whole row that takes the click, empty space included.
class ClickableRow final : public QWidget {
public:
    // TabFocus lets the keyboard reach the row, which keyPressEvent needs; a mouse click does not
    // move the focus here.
    explicit ClickableRow(std::function<void()> clicked) : m_clicked(std::move(clicked))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    // Acts on release and only while the pointer is still inside the row, so pressing and then
    // dragging off cancels the click.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_clicked();
    }
    // Gives the row a button's keys; Key_Enter is the one on the keypad. Other keys go to the base
    // class, which leaves them unaccepted so that parents can still handle them.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            m_clicked();
        else
            QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_clicked;
};

// Makes a square flower with no parent; the layout it is added to takes ownership. The name is the
// object name, read as Latin-1.
UsageBloomView* smallFlower(const Bloom& bloom, double percent, UsageBloomView::Dot dot, bool down, int size,
                            const char* name)
{
    auto* flower = new UsageBloomView(bloom, percent, dot, down);
    flower->setObjectName(QString::fromLatin1(name));
    flower->setFixedSize(size, size);
    return flower;
}

// The model's dots are keyed by the service's raw value. A service with no entry gets no dot, and
// the lookup adds nothing to the map.
UsageBloomView::Dot dotOf(const PreferencesModel& model, AIService service)
{
    const auto found = model.usageDots().find(rawValue(service));
    return found != model.usageDots().end() ? found->second : UsageBloomView::Dot::none;
}

} // namespace

// The state sits behind a shared_ptr to a unique_ptr because the page maker may be copied: the
// copies share the outer pointer, so they find the same working copy and unsaved edits survive the
// making of a new page.
PreferencesView::PageMaker AITab::maker()
{
    auto state = std::make_shared<std::unique_ptr<AITabState>>();
    return [state](PreferencesModel& model, PreferencesView&) -> QWidget* {
        // Creates the state on the first call, and again if another model, compared by address, is
        // passed. Replacing it destroys the old state, so pages that refer to that one must be
        // gone by then.
        if (!*state || &(*state)->model() != &model)
            *state = std::make_unique<AITabState>(model);
        return new AITab(**state);
    };
}

QString AITab::showsUsageFor(const QString& flowerName)
{
    return AITabText::tr("%1 shows usage for",
                "AI tab: which AI the app's own flower drains for. The value is a flower name.")
        .arg(flowerName);
}

// Leaves out the main service even when its flower is on, because the app's own flower already
// stands for it. With A as main and the flowers of A and B on, the result is just B. The order is
// that of AITabState::services().
std::vector<AIService> AITab::previewedServices(const AITabState& state)
{
    std::vector<AIService> shown;
    for (const AIService service : AITabState::services()) {
        if (service != state.main() && state.flower(service).on)
            shown.push_back(service);
    }
    return shown;
}

AITab::AITab(AITabState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_items(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("aiTab"));
    m_items->setContentsMargins(0, 0, 0, 0);
    m_items->setSpacing(0);
    // Runs before the connection below, so a change signalled from here does not queue a second
    // rebuild on top of the direct one.
    state.showing();
    // The state outlives the page; with the page as receiver, Qt drops the connection when the
    // page is destroyed.
    connect(&state, &AITabState::changed, this, &AITab::rebuildLater);
    rebuild();
}

// A control's own signal may be what changed the working copy: it goes later.
void AITab::rebuildLater()
{
    // Several changes before control returns to the event loop share one rebuild: the first sets
    // the flag and the rest return here.
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    // The page is the timer's context, so nothing runs if it is destroyed before the event loop
    // gets there. The flag is checked again because a rebuild in between clears it and leaves
    // nothing to do.
    QTimer::singleShot(0, this, [this] {
        if (m_rebuildQueued)
            rebuild();
    });
}

void AITab::rebuild()
{
    // Cleared before anything is built, so that a change signalled during the build queues another
    // pass instead of being swallowed by rebuildLater().
    m_rebuildQueued = false;
    // The old tree may hold the control whose signal led here, so it is handed over for retirement
    // before m_content is overwritten. On the first pass m_content is null.
    retireLater(*m_items, m_content);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("aiContent"));
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(itemSpacing);

    const PreferencesModel& model = m_state.model();
    const std::optional<QString> page = model.aiPage();
    // Both no page and a page name that matches no service leave this empty, and an empty service
    // means the list.
    std::optional<AIService> service = page ? enumFromRaw<AIService>(*page) : std::nullopt;
    // A page of a service the tab does not list shows the list.
    const std::vector<AIService>& listed = AITabState::services();
    if (service && std::find(listed.begin(), listed.end(), *service) == listed.end())
        service.reset();
    // Reports the page really shown, not the one asked for: a name that fell back to the list is
    // passed on as nullopt. The status line below uses the same rule.
    m_state.pageShown(service ? page : std::nullopt);
    if (service) {
        column->addWidget(headerRow());
        column->addWidget(new AIServicePage(m_state, *service));
    } else {
        // The list gets its own upper row of save buttons; on a service page headerRow() carries
        // them beside the back button.
        auto* top = new QWidget;
        QHBoxLayout* layout = tabLine(top, 8);
        layout->addStretch(1);
        layout->addWidget(saveButtons());
        column->addWidget(top);
        column->addWidget(list());
    }
    if (QWidget* status = statusLine(service ? page : std::nullopt))
        column->addWidget(status);
    auto* bottom = new QWidget;
    QHBoxLayout* layout = tabLine(bottom, 8);
    layout->addStretch(1);
    layout->addWidget(saveButtons());
    column->addWidget(bottom);
    m_items->addWidget(m_content);
}

QWidget* AITab::headerRow()
{
    auto* made = new QWidget;
    QHBoxLayout* layout = tabLine(made, 8);
    const QColor accent = PreferencesView::tint();
    auto* back = new QPushButton(AITabText::tr("AI", "Settings tab"));
    back->setObjectName(QStringLiteral("aiBack"));
    back->setFlat(true);
    // The icon is a pixmap, so it is drawn for this widget's pixel ratio to stay sharp on dense
    // screens.
    back->setIcon(QIcon(SymbolIcon::tinted(QStringLiteral("chevron.left"), 14, accent, devicePixelRatioF())));
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 2px 0; }").arg(accent.name()));
    ScaledFont::apply(*back, {14});
    connect(back, &QPushButton::clicked, this, [this] { m_state.back(); });
    layout->addWidget(back, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(saveButtons(), 0, Qt::AlignVCenter);
    return made;
}

// Called twice per rebuild, for the top and the bottom of the page, so each object name in here
// occurs twice under the tab.
QWidget* AITab::saveButtons()
{
    auto* made = new QWidget;
    made->setObjectName(QStringLiteral("aiSaveButtons"));
    QHBoxLayout* layout = tabLine(made, 8);
    auto* cancel = new QPushButton(AITabText::tr("Cancel"));
    cancel->setObjectName(QStringLiteral("aiCancel"));
    auto* save = new QPushButton(AITabText::tr("Save"));
    save->setObjectName(QStringLiteral("aiSave"));
    save->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, [this] { m_state.reset(); });
    connect(save, &QPushButton::clicked, this, [this] { m_state.save(); });
    layout->addWidget(cancel);
    layout->addWidget(save);
    return made;
}

QWidget* AITab::list()
{
    auto* made = new QWidget;
    made->setObjectName(QStringLiteral("aiList"));
    auto* layout = new QVBoxLayout(made);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(listSpacing);
    // Without a usage meter the preview and its choices are left out together; aiRow() passes the
    // same flag on when it asks for a service's detail text.
    if (m_state.model().usageMeterAvailable()) {
        layout->addWidget(panelPreview());
        layout->addWidget(meterCard());
    }
    layout->addWidget(AITabBlocks::heading(AITabText::tr("Your AI")));
    layout->addWidget(servicesCard());
    return made;
}

// The flowers as the panel shows them: the app's own icon, then one icon per
// service that is on.
QWidget* AITab::panelPreview()
{
    const PreferencesModel& model = m_state.model();
    auto* made = new QWidget;
    made->setObjectName(QStringLiteral("panelPreview"));
    auto* layout = new QVBoxLayout(made);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(AITabBlocks::text(AITabText::tr("Your panel", "AI tab: caption over the flowers as the desktop's panel shows them"), {12.5}, "panelCaption"));

    QWidget* bar = AITabBlocks::filledShape(8, 0.08);
    bar->setObjectName(QStringLiteral("panel"));
    QHBoxLayout* flowers = tabLine(bar, 12);
    flowers->setContentsMargins(12, 6, 12, 6);
    flowers->addStretch(1);
    const AIService main = m_state.main();
    // The same down() goes to this flower and to the service flowers below, so changing the count
    // direction turns the whole preview at once.
    flowers->addWidget(smallFlower(model.bloom().showcase(), m_state.percent(main, appFlowerSample),
                                   dotOf(model, main), m_state.down(), 18, "appFlower"));
    for (const AIService service : previewedServices(m_state)) {
        // A service's flower can have its dot switched off, which overrides whatever dot the model
        // holds for it. The app's own flower above has no such choice.
        const UsageFlower flower = m_state.flower(service);
        UsageBloomView* shown =
            smallFlower(flower.bloom(), m_state.percent(service, serviceFlowerSample),
                        flower.dot ? dotOf(model, service) : UsageBloomView::Dot::none, m_state.down(), 18,
                        "serviceFlower");
        // These flowers share one object name; the property tells which service each belongs to.
        shown->setProperty("service", rawValue(service));
        flowers->addWidget(shown);
    }
    layout->addWidget(bar);
    return made;
}

QWidget* AITab::meterCard()
{
    AITabState& state = m_state;
    auto* services = new QComboBox;
    services->setObjectName(QStringLiteral("mainService"));
    services->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Skipped services make box positions differ from list positions, so the current index comes
    // from count(). If the second of three services reports no usage, the third sits at index 1.
    // For the same reason each item carries the service's raw value.
    for (const AIService service : AITabState::services()) {
        if (!reportsUsage(service))
            continue;
        services->addItem(title(service), rawValue(service));
        if (service == state.main())
            services->setCurrentIndex(services->count() - 1);
    }
    // activated fires for a choice made by the user, not for setCurrentIndex() in code, so filling
    // the box cannot write to the working copy.
    connect(services, &QComboBox::activated, this, [&state, services](int index) {
        if (const auto chosen = enumFromRaw<AIService>(services->itemData(index).toString()))
            state.setMain(*chosen);
    });
    const QString flowerName = state.model().bloom().showcase().kind.displayName();
    // Index 0 means down and 1 means up. The label order, the starting index and the test in the
    // callback have to agree.
    QWidget* count = AITabBlocks::segments({AITabText::tr("Down, what's left"), AITabText::tr("Up, what's used")},
                                           state.down() ? 0 : 1,
                                           [&state](int index) { state.setDown(index == 0); }, "countDirection");
    QWidget* same = AITabBlocks::toggle(state.same(), [&state](bool on) { state.setSame(on); }, "sameEverywhere");
    return AITabBlocks::card({AITabBlocks::row(showsUsageFor(flowerName), services),
                              AITabBlocks::row(AITabText::tr("Count"), count),
                              AITabBlocks::row(AITabText::tr("Same on all my devices"), same)},
                             "meterCard");
}

QWidget* AITab::servicesCard()
{
    PreferencesModel& model = m_state.model();
    QList<QWidget*> rows;
    for (const AIService service : AITabState::services())
        rows << aiRow(service);
    // Each key is used for two lookups, whether the app was added and whether its entry names a
    // program that is gone, so both must use the same spelling.
    const QString cursor = QStringLiteral("cursor");
    const QString vsCode = QStringLiteral("vscode");
    rows << AITabBlocks::appRow(QStringLiteral("Cursor"), model.mcpAdded().count(cursor) > 0,
                                model.mcpGoneProgram(cursor), AITabText::tr("Added"), AITabText::tr("Add"),
                                [&model] { model.onAddToCursor(); });
    rows << AITabBlocks::appRow(QStringLiteral("VS Code"), model.mcpAdded().count(vsCode) > 0,
                                model.mcpGoneProgram(vsCode), AITabText::tr("Added"), AITabText::tr("Add"),
                                [&model] { model.onAddToVSCode(); });
    // Copying has no program that could go missing, hence the nullopt. Once "copied" is in the
    // model, appRow() shows the done label in place of the button.
    rows << AITabBlocks::appRow(AITabText::tr("Ask your AI to add Orvalin", "AI tab row"),
                                model.mcpAdded().count(QStringLiteral("copied")) > 0, std::nullopt,
                                AITabText::tr("Copied"), AITabText::tr("Copy Request"),
                                [&model] { model.onCopyMCPSetup(); });
    return AITabBlocks::card(rows, "servicesCard");
}

QWidget* AITab::aiRow(AIService service)
{
    AITabState& state = m_state;
    auto* made = new ClickableRow([&state, service] { state.open(service); });
    made->setObjectName(QStringLiteral("serviceRow"));
    made->setProperty("service", rawValue(service));
    // The row is a plain widget with no text of its own, so a screen reader needs the name set
    // here.
    made->setAccessibleName(title(service));
    QHBoxLayout* layout = tabLine(made, 10);
    layout->setContentsMargins(0, 8, 0, 8);
    // The fixed 0, no dot and true make this a plain picture of the service's bloom; it follows
    // neither the usage nor the count direction.
    layout->addWidget(smallFlower(state.flower(service).bloom(), 0, UsageBloomView::Dot::none, true, 22, "rowFlower"),
                      0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    names->addWidget(AITabBlocks::text(title(service), {14}, "serviceName"));
    names->addWidget(AITabBlocks::text(AITabState::parts(service, state.model().usageMeterAvailable()), {11.5},
                                       "serviceDetail"));
    layout->addLayout(names, 1);
    if (state.isSetUp(service)) {
        QLabel* mark = AITabBlocks::symbol(QStringLiteral("checkmark"), 14, 16, AITabBlocks::green());
        mark->setObjectName(QStringLiteral("setUpMark"));
        layout->addWidget(mark, 0, Qt::AlignVCenter);
    } else {
        layout->addWidget(AITabBlocks::text(AITabText::tr("Set up"), {12.5}, "setUpText"), 0, Qt::AlignVCenter);
    }
    layout->addWidget(AITabBlocks::symbol(QStringLiteral("chevron.right"), 12, 14), 0, Qt::AlignVCenter);
    return made;
}

// A status is tied to the page it was made for: one from a service page gives null while the list,
// whose page is nullopt, is showing. The caller adds no row for null.
QWidget* AITab::statusLine(const std::optional<QString>& page)
{
    const std::optional<PreferencesModel::AIStatus>& shown = m_state.model().aiStatus();
    if (!shown || shown->page != page)
        return nullptr;
    QLabel* status = AITabBlocks::text(shown->text, {13}, "aiStatusLine");
    status->setWordWrap(true);
    return status;
}
