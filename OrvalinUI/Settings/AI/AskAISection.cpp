/*
 * Builds one card whose rows depend on whether the model holds a key for the provider: without one
 * there is just the key field, with one there are a mark, a switch and a model row. The rows are
 * made once, in the constructor, so a change shows when the section is built anew. Typing goes
 * into the state at each keystroke, so a new field can start where the old one ended. Saving or
 * removing a key reaches the model at once, while the switch and the model pick change only the
 * working copy.
 */
#include "OrvalinUI/Settings/AI/AskAISection.h"

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinUI/Settings/AI/AITabBlocks.h"
#include "OrvalinUI/Settings/AI/AITabState.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives tr the "AITab" context, the same one AITabState uses for its row texts.
struct AskAISectionText {
    Q_DECLARE_TR_FUNCTIONS(AITab)
};

} // namespace

// Always eight bullets, so the mark tells nothing about the key's length.
const QString AskAISection::savedKeyMark = QString(8, QChar(0x2022));

AskAISection::AskAISection(AITabState& state, AIProvider provider, QWidget* parent)
    : QWidget(parent), m_state(state), m_provider(provider)
{
    setObjectName(QStringLiteral("askAISection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(AITabBlocks::heading(AskAISectionText::tr("Ask AI")));
    QLabel* about = AITabBlocks::text(
        AskAISectionText::tr("An Ask AI vanel sends your selection to your AI and types the answer for you."), {13},
        "askAIAbout");
    about->setWordWrap(true);
    layout->addWidget(about);

    const bool saved = state.model().aiKeysSaved().count(rawValue(provider)) > 0;
    QList<QWidget*> rows{keyRow(saved)};
    if (saved) {
        rows << useRow() << modelRow();
    } else {
        // Forgets the earlier request, so that a key saved later on this same page loads the model
        // list again.
        state.modelRowHidden(provider);
    }
    layout->addWidget(AITabBlocks::card(rows, "askAICard"));
}

QWidget* AskAISection::keyRow(bool saved)
{
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (saved) {
        // saveKey leaves the typed text in the state, so it is dropped here, once the key is known
        // to be saved. This emits no signal and so cannot set off a rebuild during building.
        m_state.setTypedKey({});
        layout->addWidget(AITabBlocks::text(savedKeyMark, {13}, "savedKey"), 0, Qt::AlignVCenter);
        auto* remove = new QPushButton(AskAISectionText::tr("Remove"));
        remove->setObjectName(QStringLiteral("removeKey"));
        connect(remove, &QPushButton::clicked, this, [this] { m_state.model().onRemoveKey(m_provider); });
        layout->addWidget(remove, 0, Qt::AlignVCenter);
        return AITabBlocks::row(AskAISectionText::tr("Key"), content);
    }
    auto* field = new QLineEdit(m_state.typedKey());
    field->setObjectName(QStringLiteral("keyField"));
    // The echo mode hides the characters on screen; the hints below ask input methods not to store
    // or predict them.
    field->setEchoMode(QLineEdit::Password);
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    field->setPlaceholderText(
        //: Placeholder of the key field; %1 is the AI provider's name, such as Anthropic or OpenAI
        AskAISectionText::tr("Paste your %1 key", "Secure field placeholder").arg(UnicodeText::isolated(title(m_provider))));
    field->setMaximumWidth(keyFieldWidth);
    // Integer arithmetic: 220 * 2 / 3 gives 146, so the field may shrink from 220 to 146 pixels in
    // a narrow window.
    field->setMinimumWidth(keyFieldWidth * 2 / 3);
    m_saveKey = new QPushButton(AskAISectionText::tr("Save Key"));
    m_saveKey->setObjectName(QStringLiteral("saveKey"));
    // Needed at building time, since text the field starts with sends no textChanged to the
    // connection made below.
    m_saveKey->setEnabled(m_state.canSaveKey());
    // The field keeps its text across rebuilds of the page; only the button saves.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& typed) {
        m_state.setTypedKey(typed);
        m_saveKey->setEnabled(m_state.canSaveKey());
    });
    connect(m_saveKey, &QPushButton::clicked, this, [this] { m_state.saveKey(m_provider); });
    layout->addWidget(field, 0, Qt::AlignVCenter);
    layout->addWidget(m_saveKey, 0, Qt::AlignVCenter);
    return AITabBlocks::row(AskAISectionText::tr("Key"), content);
}

QWidget* AskAISection::useRow()
{
    const AIProvider provider = m_provider;
    // The switch is off when no provider is chosen, as an empty optional equals no provider. Its
    // handler captures the state, which outlives the page, and not this section.
    QWidget* toggle = AITabBlocks::toggle(
        m_state.askAI() == provider,
        [&state = m_state, provider](bool on) { state.useForAskAI(provider, on); }, "useForAskAI");
    return AITabBlocks::row(AskAISectionText::tr("Use for Ask AI vanels"), toggle);
}

QWidget* AskAISection::modelRow()
{
    const auto& lists = m_state.model().aiModelLists();
    const auto found = lists.find(rawValue(m_provider));
    const std::vector<AIModelInfo> list = found != lists.end() ? found->second : std::vector<AIModelInfo>();
    const QString chosen = m_state.chosenModel(m_provider, list);
    // An empty list means not loaded yet or nothing received. The name then shows as plain text,
    // and calling askForModels on every build is fine because it asks once per showing.
    if (list.empty()) {
        m_state.askForModels(m_provider);
        return AITabBlocks::row(AskAISectionText::tr("Model"), AITabBlocks::text(chosen, {13}, "modelName"));
    }
    auto* picker = new QComboBox;
    picker->setObjectName(QStringLiteral("modelPicker"));
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const AIModelInfo& info : list)
        picker->addItem(info.name, info.id);
    // findData gives -1 for a chosen id that is not in the list, which leaves the picker with
    // nothing selected.
    picker->setCurrentIndex(picker->findData(chosen));
    // activated comes only from the user's pick, so setting the index above does not write to the
    // working copy.
    connect(picker, &QComboBox::activated, this, [this, picker](int index) {
        m_state.chooseModel(m_provider, picker->itemData(index).toString());
    });
    return AITabBlocks::row(AskAISectionText::tr("Model"), picker);
}
