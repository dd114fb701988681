/*
 * Builds the settings page of one AI service from top to bottom: a header, the usage card if the
 * meter is available, the ask section if the service has a provider, and a desktop app card for
 * Claude or ChatGPT. The widgets take their first values from AITabState while the page is
 * constructed. Later changes go the other way: flower controls write through editFlower, and the
 * buttons call the model's callbacks. The page keeps only a reference to the state, so the state
 * must outlive it.
 */
#include "OrvalinUI/Settings/AI/AIServicePage.h"

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/InterfaceLanguage.h"
#include "OrvalinGlance/Usage/UsageBloomView.h"
#include "OrvalinUI/Settings/AI/AITabBlocks.h"
#include "OrvalinUI/Settings/AI/AITabState.h"
#include "OrvalinUI/Settings/AI/AskAISection.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct AIServicePageText {
    // Strings are looked up in the AITab translation context, not under this struct's name, so
    // changing the context would lose their translations.
    Q_DECLARE_TR_FUNCTIONS(AITab)
};

// Each entry shows the display name and carries the raw value as its data, which the change
// handlers read back. If the chosen value is not in the list, the box stays on its first entry.
// The choice is made before the caller connects anything, so filling the box triggers no edit.
template <class Value>
QComboBox* picker(const std::vector<Value>& values, Value chosen, const char* name)
{
    auto* made = new QComboBox;
    made->setObjectName(QString::fromLatin1(name));
    made->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const Value& value : values) {
        made->addItem(value.displayName(), value.rawValue());
        if (value == chosen)
            made->setCurrentIndex(made->count() - 1);
    }
    return made;
}

} // namespace

QString AIServicePage::onYourFlower(const QString& flowerName)
{
    return AIServicePageText::tr("On your %1",
                "AI page: this AI's usage shows on the app's own flower. The value is a flower name.")
        .arg(flowerName);
}

AIServicePage::AIServicePage(AITabState& state, AIService service, QWidget* parent)
    : QWidget(parent), m_state(state), m_service(service)
{
    setObjectName(QStringLiteral("aiServicePage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(itemSpacing);
    layout->addWidget(header());
    if (state.model().usageMeterAvailable()) {
        layout->addWidget(AITabBlocks::heading(AIServicePageText::tr("Usage")));
        layout->addWidget(usageCard());
    }
    if (const std::optional<AIProvider> provider = AITabState::provider(service))
        layout->addWidget(new AskAISection(state, *provider));
    addDesktopApp();
}

QWidget* AIServicePage::header()
{
    auto* made = new QWidget;
    made->setObjectName(QStringLiteral("aiServiceHeader"));
    auto* layout = new QHBoxLayout(made);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* preview = new UsageBloomView(m_state.flower(m_service).bloom(), 0, UsageBloomView::Dot::none, true);
    preview->setObjectName(QStringLiteral("serviceFlower"));
    preview->setFixedSize(30, 30);
    layout->addWidget(preview, 0, Qt::AlignVCenter);
    layout->addWidget(AITabBlocks::text(title(m_service), {20, QFont::DemiBold}, "serviceName"), 0,
                      Qt::AlignVCenter);
    layout->addStretch(1);
    // Signing in is offered under the same meter condition as the usage card, and only for a
    // service that reports usage.
    if (reportsUsage(m_service) && m_state.model().usageMeterAvailable())
        layout->addWidget(signInButton(), 0, Qt::AlignVCenter);
    return made;
}

QWidget* AIServicePage::signInButton()
{
    PreferencesModel& model = m_state.model();
    const AIService service = m_service;
    if (model.aiSignedIn().count(rawValue(service))) {
        auto* signOut = new QPushButton(AIServicePageText::tr("Sign Out"));
        signOut->setObjectName(QStringLiteral("signOut"));
        // The handler runs long after this function has returned, so the service is copied. The
        // model is captured through a reference that already names the state's own object, not a
        // local one. With the page as context, the connection ends when the page is destroyed.
        connect(signOut, &QPushButton::clicked, this, [&model, service] { model.onSignOutAI(service); });
        return signOut;
    }
    auto* signIn = new QPushButton(AIServicePageText::tr("Sign In"));
    signIn->setObjectName(QStringLiteral("signIn"));
    // The visible label does not say which service is meant, so assistive technology gets a name
    // that does.
    signIn->setAccessibleName(service == AIService::claude ? AIServicePageText::tr("Sign in to Claude")
                                                           : AIServicePageText::tr("Sign in to ChatGPT"));
    connect(signIn, &QPushButton::clicked, this, [&model, service] { model.onSignInAI(service); });
    return signIn;
}

QWidget* AIServicePage::usageCard()
{
    const UsageFlower flower = m_state.flower(m_service);
    AITabState& state = m_state;
    const AIService service = m_service;
    QList<QWidget*> rows;
    // The main service's usage is shown on the app's own flower, so its row holds a text naming
    // that flower where other services get an on/off switch.
    if (state.main() == service) {
        const QString shownFlower = InterfaceLanguage::nameInSentence(state.model().bloom().showcase().kind.displayName());
        rows << AITabBlocks::row(AIServicePageText::tr("Show in the panel", "AI page: switch that puts this AI's usage flower in the desktop's panel"),
                                 AITabBlocks::text(onYourFlower(shownFlower), {13}, "onYourFlower"));
    } else {
        rows << flowerSwitch(AIServicePageText::tr("Show in the panel", "AI page: switch that puts this AI's usage flower in the desktop's panel"), &UsageFlower::on, "showInPanel");
    }
    rows << AITabBlocks::row(AIServicePageText::tr("Flower"), flowerPickers());
    if (reportsUsage(service)) {
        const std::vector<UsageLimit> limits = allCases<UsageLimit>();
        // The labels below are matched to the limits by position alone: a stored limit that is
        // second in allCases gives 1 and selects "This week", and a click on that segment stores
        // the second limit again. Reordering or adding enum cases therefore means changing the
        // labels in step.
        const auto chosen = int(std::find(limits.begin(), limits.end(), flower.limit) - limits.begin());
        rows << AITabBlocks::row(AIServicePageText::tr("Limit"),
                                 AITabBlocks::segments(
                                     {AIServicePageText::tr("5 hours"), AIServicePageText::tr("This week"),
                                      AIServicePageText::tr("Whichever is higher")},
                                     chosen,
                                     [&state, service, limits](int index) {
                                         state.editFlower(
                                             service, [&](UsageFlower& f) { f.limit = limits[std::size_t(index)]; });
                                     },
                                     "limit"));
    }
    rows << flowerSwitch(AIServicePageText::tr("Status dot"), &UsageFlower::dot, "statusDot");
    return AITabBlocks::card(rows, "usageCard");
}

// The member pointer names the one flag that is both read for the toggle's first position and
// written by its handler, so a new switch needs just a title, a field and an object name.
QWidget* AIServicePage::flowerSwitch(const QString& title, bool UsageFlower::*field, const char* name)
{
    AITabState& state = m_state;
    const AIService service = m_service;
    return AITabBlocks::row(title, AITabBlocks::toggle(
                                       m_state.flower(service).*field,
                                       [&state, service, field](bool on) {
                                           // This edit borrows the handler's argument and captures
                                           // by reference, so it is valid only while the handler
                                           // is running and must not be stored.
                                           state.editFlower(service, [&](UsageFlower& f) { f.*field = on; });
                                       },
                                       name));
}

QWidget* AIServicePage::flowerPickers()
{
    const UsageFlower flower = m_state.flower(m_service);
    auto* made = new QWidget;
    auto* layout = new QHBoxLayout(made);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    QComboBox* kinds = picker(FlowerKind::allCases(), flower.kind, "flowerKind");
    QComboBox* tints = picker(FlowerTint::allCases(), flower.tint, "flowerTint");
    AITabState& state = m_state;
    const AIService service = m_service;
    // The activated signal comes from a user's choice and not from setting the index in code, so
    // selecting an entry programmatically does not write to the state.
    connect(kinds, &QComboBox::activated, made, [&state, service, kinds](int index) {
        const auto kind = FlowerKind::fromRawValue(kinds->itemData(index).toString());
        // Item data that does not convert back to a kind leaves the flower unchanged.
        if (kind)
            state.editFlower(service, [&](UsageFlower& f) { f.kind = *kind; });
    });
    connect(tints, &QComboBox::activated, made, [&state, service, tints](int index) {
        const auto tint = FlowerTint::fromRawValue(tints->itemData(index).toString());
        if (tint)
            state.editFlower(service, [&](UsageFlower& f) { f.tint = *tint; });
    });
    layout->addWidget(kinds);
    layout->addWidget(tints);
    return made;
}

void AIServicePage::addDesktopApp()
{
    PreferencesModel& model = m_state.model();
    // The cast relies on the constructor having installed a QVBoxLayout already. It calls this
    // method last, which also puts the card at the bottom of the page.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    if (m_service == AIService::claude) {
        layout->addWidget(AITabBlocks::heading(AIServicePageText::tr("Your prompts in Claude Desktop")));
        const QString claude = QStringLiteral("claude");
        // The row's added state is looked up under the key "claude", the same key used to ask for
        // the gone program.
        layout->addWidget(AITabBlocks::card({AITabBlocks::appRow(
            QStringLiteral("Claude Desktop"), model.mcpAdded().count(claude) > 0, model.mcpGoneProgram(claude),
            AIServicePageText::tr("Added"), AIServicePageText::tr("Add"), [&model] { model.onAddToClaude(); })}));
    } else if (m_service == AIService::chatgpt) {
        layout->addWidget(AITabBlocks::heading(AIServicePageText::tr("Your prompts in Codex")));
        // Codex gets a fixed false where Claude's row passes the result of a lookup, so this page
        // never marks it as added. Its button asks the model to copy a command and records nothing
        // here.
        layout->addWidget(AITabBlocks::card(
            {AITabBlocks::appRow(QStringLiteral("Codex"), false, model.mcpGoneProgram(QStringLiteral("codex")),
                                 AIServicePageText::tr("Added"), AIServicePageText::tr("Copy Command"),
                                 [&model] { model.onCopyCodexCommand(); })}));
    }
}
