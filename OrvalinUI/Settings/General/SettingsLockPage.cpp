/*
 * Lays out the app lock's controls from the model's current values and writes each change back.
 * Every control follows the same path: it is filled first, connected afterwards, and its handler
 * calls a setter and then onChange. Ticks and enabled states are worked out only while building,
 * so they follow a change of the model only when the page is built again. Opening and closing the
 * page is also just a flag on the model, set by the row for the help list and cleared by the back
 * button.
 */
#include "OrvalinUI/Settings/General/SettingsLockPage.h"

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Settings/Shell/HelpRow.h"
#include "OrvalinUI/Settings/Shell/PageText.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

namespace {

struct SettingsLockPageText {
    Q_DECLARE_TR_FUNCTIONS(SettingsLockPage)
};

// Gives the delay's position in the enum's case table, which is also its index in the picker,
// since the picker is filled from that table in the same order. A delay not in the table gives 0,
// the first entry.
int delayIndex(LockDelay delay)
{
    const auto& cases = EnumTraits<LockDelay>::cases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].first == delay)
            return int(i);
    }
    return 0;
}

} // namespace

SettingsLockPage::SettingsLockPage(PreferencesModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    QBoxLayout* layout = PageText::column(pageSpacing, this);
    layout->addWidget(backButton(), 0, Qt::AlignLeft);
    layout->addWidget(lockSection());
    layout->addWidget(askBeforeSection());
    layout->addWidget(askAgainSection());
    layout->addWidget(
        PageText::label(SettingsLockPageText::tr("The keyboard keeps working as usual."), {13}, "lockKeyboardNote"));
}

// The row has no parent, so the caller must put it in a layout or otherwise own it. It is its own
// connection context and works without a lock page; only the model must outlive it.
HelpRow* SettingsLockPage::lockRow(PreferencesModel& model)
{
    // The second argument to tr tells these short words apart from the same words used elsewhere,
    // so they can be translated on their own.
    const QString value = model.requireBiometrics() ? SettingsLockPageText::tr("On", "Lock row value")
                                                    : SettingsLockPageText::tr("Off", "Lock row value");
    auto* row = new HelpRow(QStringLiteral("lock"), SettingsLockPageText::tr("Lock"), true, value);
    row->setObjectName(QStringLiteral("lockRow"));
    connect(row, &HelpRow::clicked, row, [&model] { model.setLockPageOpen(true); });
    return row;
}

QWidget* SettingsLockPage::backButton()
{
    auto* back = new QToolButton(this);
    back->setObjectName(QStringLiteral("lockBack"));
    back->setText(SettingsLockPageText::tr("General"));
    back->setAutoRaise(true);
    back->setCursor(Qt::PointingHandCursor);
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back->setIcon(QIcon(SymbolIcon::tinted(QStringLiteral("chevron.left"), 14, PreferencesView::tint(),
                                           devicePixelRatioF())));
    // Only the text colour is replaced in a copy of the button's palette, so its other colours
    // stay as they were.
    QPalette tinted = back->palette();
    tinted.setColor(QPalette::ButtonText, PreferencesView::tint());
    back->setPalette(tinted);
    ScaledFont::apply(*back, {14});
    connect(back, &QToolButton::clicked, this, [&model = m_model] { model.setLockPageOpen(false); });
    return back;
}

QWidget* SettingsLockPage::lockSection()
{
    //: Toggle label; %1 names the owner check, such as "your password"
    auto* toggle
        = new QCheckBox(SettingsLockPageText::tr("Require %1 to unlock", "Toggle label").arg(m_model.biometryName()));
    toggle->setObjectName(QStringLiteral("requireBiometrics"));
    // Set before the signal is connected; toggled also fires for changes made in code, so the
    // other order could write to the model while building.
    toggle->setChecked(m_model.requireBiometrics());
    toggle->setEnabled(m_model.biometricsAvailable());
    ScaledFont::apply(*toggle, {14});
    // The setter comes first because onChange stores what the model holds at that moment.
    connect(toggle, &QCheckBox::toggled, toggle, [&model = m_model](bool on) {
        model.setRequireBiometrics(on);
        model.onChange();
    });
    return PreferencesView::section(SettingsLockPageText::tr("Lock"), std::nullopt, {toggle});
}

QWidget* SettingsLockPage::askBeforeSection()
{
    auto* stack = new QWidget;
    stack->setObjectName(QStringLiteral("askBefore"));
    QBoxLayout* layout = PageText::column(6, stack);
    layout->addWidget(coverageToggle(SettingsLockPageText::tr("Opening the flower"), &LockCoverage::ring, "coverRing"));
    layout->addWidget(
        coverageToggle(SettingsLockPageText::tr("Opening Orvalin"), &LockCoverage::prompts, "coverPrompts"));
    layout->addWidget(
        coverageToggle(SettingsLockPageText::tr("Changing your prompts"), &LockCoverage::changes, "coverChanges"));
    // Disabling the container greys out all three boxes at once. Enabling it does not wake a box
    // that was disabled by itself, so the rule for the last covered action still holds.
    stack->setEnabled(m_model.requireBiometrics());
    return PreferencesView::section(SettingsLockPageText::tr("Ask before"), std::nullopt, {stack});
}

// The last covered action stays: a lock that guards nothing is no choice.
QWidget* SettingsLockPage::coverageToggle(const QString& title, bool LockCoverage::*flag, const char* name)
{
    // Counts the covered actions to find a last one. With only ring on, the count is 1 and the
    // ring box is locked while the other two can be ticked; with ring and prompts on it is 2 and
    // every box is free.
    const LockCoverage coverage = m_model.lockCoverage();
    const int on = int(coverage.ring) + int(coverage.changes) + int(coverage.prompts);
    auto* box = new QCheckBox(title);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(coverage.*flag);
    box->setEnabled(!(on == 1 && coverage.*flag));
    ScaledFont::apply(*box, {14});
    connect(box, &QCheckBox::toggled, box, [&model = m_model, flag](bool checked) {
        // The coverage is read again at each toggle and only this box's flag is changed. A copy
        // kept from building would undo what the other boxes have written since.
        LockCoverage changed = model.lockCoverage();
        changed.*flag = checked;
        model.setLockCoverage(changed);
        model.onChange();
    });
    return box;
}

QWidget* SettingsLockPage::askAgainSection()
{
    auto* picker = new QComboBox;
    picker->setObjectName(QStringLiteral("lockAfter"));
    picker->setFixedWidth(pickerWidth);
    for (const auto& [delay, raw] : EnumTraits<LockDelay>::cases)
        picker->addItem(capitalized(label(delay)));
    picker->setCurrentIndex(delayIndex(m_model.lockAfter()));
    picker->setEnabled(m_model.requireBiometrics());
    connect(picker, &QComboBox::activated, picker, [&model = m_model](int index) {
        const auto& cases = EnumTraits<LockDelay>::cases;
        // The range is checked before the table is read, and the negative test must come before
        // the cast to an unsigned type. Picking the delay already in force stores nothing.
        if (index < 0 || std::size_t(index) >= cases.size() || cases[std::size_t(index)].first == model.lockAfter())
            return;
        model.setLockAfter(cases[std::size_t(index)].first);
        model.onChange();
    });
    // The holder lets the fixed-width picker sit at the left of the section instead of being
    // placed in it directly.
    auto* holder = new QWidget;
    PageText::row(0, holder)->addWidget(picker, 0, Qt::AlignLeft);
    return PreferencesView::section(SettingsLockPageText::tr("Ask again"), std::nullopt, {holder});
}
