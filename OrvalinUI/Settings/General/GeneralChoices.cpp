/*
 * Builds the display and behavior controls as plain widget trees, with each control reading its
 * model field once while it is built. Afterwards data flows one way: a signal or picker callback
 * calls the field's setter and then onChange. The generic helpers take the setter as a member
 * pointer, so one piece of code serves many fields, while the fallback and shortcut choices have
 * their own handlers that skip a value the model already holds. The handlers keep a reference to
 * the model, which must therefore outlive the widgets.
 */
#include "OrvalinUI/Settings/General/GeneralChoices.h"

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinUI/Settings/Shell/PageText.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Settings/Shell/SegmentedPicker.h"
#include "OrvalinUI/Text/SummonKeysText.h"
#include "OrvalinUI/Widgets/OneLineFirstLabel.h"
#include "OrvalinUI/Widgets/TabSegments.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

namespace {

struct GeneralChoicesText {
    Q_DECLARE_TR_FUNCTIONS(GeneralChoices)
};

// A value missing from the cases falls back to 0, so the control shows its first choice instead of
// none.
template <class Enum>
int indexOf(Enum value)
{
    const auto& cases = EnumTraits<Enum>::cases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].first == value)
            return int(i);
    }
    return 0;
}

// Turns a control's position back into a value. With three cases, 0 to 2 give a value, while 3 or
// the -1 that Qt uses for no selection give nothing, and the callers then leave the model alone.
template <class Enum>
std::optional<Enum> caseAt(int index)
{
    const auto& cases = EnumTraits<Enum>::cases;
    if (index < 0 || std::size_t(index) >= cases.size())
        return std::nullopt;
    return cases[std::size_t(index)].first;
}

// Titles of every case, in case order, by the enum's own title function.
template <class Enum>
QStringList titles(QString (*title)(Enum))
{
    QStringList made;
    for (const auto& [value, raw] : EnumTraits<Enum>::cases)
        made << title(value);
    return made;
}

// A picker over an enum's cases that writes the model's field and stores it.
template <class Enum>
QWidget* enumPicker(PreferencesModel& model, const QString& title, QString (*caseTitle)(Enum), Enum current,
                    void (PreferencesModel::*set)(Enum), const char* name)
{
    // The titles, the starting index and the lookup in the callback all use the order of
    // EnumTraits cases, so the segment the user sees is the value that gets stored. The setter
    // pointer is captured by value, as it is a parameter that is gone by the time the callback
    // runs.
    auto* picker = new SegmentedPicker(title, titles(caseTitle), indexOf(current), [&model, set](int index) {
        if (const std::optional<Enum> chosen = caseAt<Enum>(index)) {
            (model.*set)(*chosen);
            model.onChange();
        }
    });
    picker->segments().setObjectName(QString::fromLatin1(name));
    return picker;
}

// A checkbox over one of the model's switches, with a note below when given.
QWidget* toggle(PreferencesModel& model, const QString& title, bool on, void (PreferencesModel::*set)(bool),
                const char* name, const std::optional<QString>& note = std::nullopt, double noteSize = 13.5,
                double size = 14)
{
    // The result is the bare checkbox when there is no note, and a block around it when there is
    // one. Code that needs the checkbox itself should look it up by its object name and not cast
    // the returned widget.
    auto* box = new QCheckBox(title);
    box->setObjectName(QString::fromLatin1(name));
    // Set before the signal is connected, so building the page does not store the value again or
    // call onChange.
    box->setChecked(on);
    // A size of 0 skips this step and leaves the checkbox in the font it gets from the
    // application.
    if (size > 0)
        ScaledFont::apply(*box, {size});
    // The checkbox is also the connection's context, so the handler goes away with it. The signal
    // carries the new state, which is passed straight to the setter.
    QObject::connect(box, &QCheckBox::toggled, box, [&model, set](bool checked) {
        (model.*set)(checked);
        model.onChange();
    });
    if (!note)
        return box;
    auto* block = new QWidget;
    QBoxLayout* layout = PageText::column(3, block);
    box->setParent(block);
    layout->addWidget(box);
    layout->addWidget(PageText::label(*note, {noteSize}, nullptr, block));
    return block;
}

} // namespace

QWidget* GeneralChoices::displaySection(PreferencesModel& model)
{
    auto* block = new QWidget;
    QBoxLayout* layout = PageText::column(sectionSpacing, block);
    // The name title stands for a set of overloads; the enum given in the template argument
    // decides which one is passed on.
    layout->addWidget(enumPicker<AppAppearance>(model, GeneralChoicesText::tr("Appearance"), title, model.appearance(),
                                                &PreferencesModel::setAppearance, "appearancePicker"));
    layout->addWidget(enumPicker<AppIconChoice>(model, GeneralChoicesText::tr("App icon"), title, model.appIcon(),
                                                &PreferencesModel::setAppIcon, "appIconPicker"));
    layout->addWidget(enumPicker<TextSize>(model, GeneralChoicesText::tr("Text size"), title, model.textSize(),
                                           &PreferencesModel::setTextSize, "textSizePicker"));
    return block;
}

// Has a note, so what comes back is the block and not the checkbox.
QWidget* GeneralChoices::sendRightAwayToggle(PreferencesModel& model)
{
    return toggle(
        model, GeneralChoicesText::tr("Send prompts right away"), model.sendsRightAway(),
        &PreferencesModel::setSendsRightAway, "sendsRightAway",
        GeneralChoicesText::tr("Presses Return after your prompt goes in, so a chat box sends it without you pressing "
                               "Return. A single vanel can also do this, in its editor.",
                               "Shown in the interface"),
        13);
}

// The controls appear in the order they are added here. Those built by toggle store each change of
// state, whichever field they stand for.
QWidget* GeneralChoices::behaviorSection(PreferencesModel& model)
{
    auto* block = new QWidget;
    QBoxLayout* layout = PageText::column(sectionSpacing, block);
    layout->addWidget(sendRightAwayToggle(model));
    layout->addWidget(fallbackPicker(model));
    layout->addWidget(shortcutPicker(model));
    // The desktop's own control font, as the system's switches have.
    layout->addWidget(toggle(model, GeneralChoicesText::tr("Launch at login"), model.launchAtLogin(),
                             &PreferencesModel::setLaunchAtLogin, "launchAtLogin", std::nullopt, 0, 0));
    layout->addWidget(toggle(model, GeneralChoicesText::tr("Hide the flower in full-screen apps"),
                             model.hideFlowerInFullScreen(), &PreferencesModel::setHideFlowerInFullScreen,
                             "hideFlowerInFullScreen",
                             GeneralChoicesText::tr("Your shortcut still opens your vanels.")));
    layout->addWidget(toggle(model, GeneralChoicesText::tr("Show the whole prompt before inserting"),
                             model.clickPeeks(), &PreferencesModel::setClickPeeks, "clickPeeks",
                             GeneralChoicesText::tr("Click a vanel to read it first, then Insert or Copy.")));
    layout->addWidget(toggle(model, GeneralChoicesText::tr("Keep the flower open after inserting"),
                             model.keepsFlowerOpen(), &PreferencesModel::setKeepsFlowerOpen, "keepsFlowerOpen"));
    layout->addWidget(presenceBlock(model));
    return block;
}

QWidget* GeneralChoices::fallbackPicker(PreferencesModel& model)
{
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("fallbackPicker"));
    QBoxLayout* layout = PageText::column(5, block);
    layout->addWidget(
        PageText::label(GeneralChoicesText::tr("When nothing is selected"), {14, QFont::Medium}, nullptr, block));
    // The group keeps at most one option checked and belongs to the block, so it lives as long as
    // the buttons in it.
    auto* group = new QButtonGroup(block);
    const std::pair<SelectionFallback, QString> options[] = {
        {SelectionFallback::insertBare, GeneralChoicesText::tr("Insert the instruction on its own")},
        {SelectionFallback::useClipboard, GeneralChoicesText::tr("Use whatever is on the clipboard")},
    };
    for (const auto& [value, title] : options) {
        auto* choice = new QRadioButton(title, block);
        // The raw value makes each option's object name distinct, so a change to the raw values
        // changes these names as well.
        choice->setObjectName(QStringLiteral("fallback_") + rawValue(value));
        // Checked before the connection below is made, so showing the stored choice does not count
        // as a pick.
        choice->setChecked(model.fallback() == value);
        group->addButton(choice);
        layout->addWidget(choice);
        QObject::connect(choice, &QRadioButton::toggled, choice, [&model, value](bool checked) {
            // One pick toggles two buttons. If insertBare is stored and the user picks
            // useClipboard, the first button reports false and returns here, while the second
            // reports true with a new value and stores it, so onChange runs once.
            if (!checked || model.fallback() == value)
                return;
            model.setFallback(value);
            model.onChange();
        });
    }
    return block;
}

// The key names are the same in every language.
QWidget* GeneralChoices::shortcutPicker(PreferencesModel& model)
{
    auto* block = new QWidget;
    QBoxLayout* layout = PageText::column(3, block);
    auto* row = new QWidget(block);
    QBoxLayout* rowLayout = PageText::row(7, row);
    auto* title = new OneLineFirstLabel(GeneralChoicesText::tr("Open your vanels from the keyboard"), row);
    ScaledFont::apply(*title, {14, QFont::Medium});
    rowLayout->addWidget(title);
    auto* picker = new QComboBox(row);
    picker->setObjectName(QStringLiteral("summonShortcut"));
    picker->setAccessibleName(title->text());
    picker->setFixedWidth(pickerWidth);
    // Items go in by case order, which makes the box's index the same number that indexOf and
    // caseAt work with.
    for (const auto& [shortcut, raw] : EnumTraits<SummonShortcut>::cases)
        picker->addItem(SummonKeysText::shown(shortcut));
    picker->setCurrentIndex(indexOf(model.summonShortcut()));
    // This signal comes from the user's picks and not from setCurrentIndex. It also fires when the
    // current entry is picked again, so the handler compares with the model before it stores
    // anything.
    QObject::connect(picker, &QComboBox::activated, picker, [&model](int index) {
        const std::optional<SummonShortcut> chosen = caseAt<SummonShortcut>(index);
        if (!chosen || *chosen == model.summonShortcut())
            return;
        model.setSummonShortcut(*chosen);
        model.onChange();
    });
    rowLayout->addWidget(picker);
    rowLayout->addStretch(1);
    layout->addWidget(row);
    layout->addWidget(
        PageText::label(GeneralChoicesText::tr("If another app opens instead of your vanels, pick different keys."),
                        {13}, nullptr, block));
    return block;
}

// Both switches come from the stored presence when the controller refuses
// to turn off the last one; the refusal line stays until an accepted change.
QWidget* GeneralChoices::presenceBlock(PreferencesModel& model)
{
    auto* block = new QWidget;
    QBoxLayout* layout = PageText::column(3, block);
    layout->addWidget(
        PageText::label(GeneralChoicesText::tr("Where to find Orvalin"), {14, QFont::Medium}, nullptr, block));
    layout->addWidget(toggle(model, GeneralChoicesText::tr("In the panel"), model.menuBarIcon(),
                             &PreferencesModel::setMenuBarIcon, "menuBarIcon", std::nullopt, 0, 0));
    layout->addWidget(toggle(model, GeneralChoicesText::tr("As a button on screen"), model.floatingButton(),
                             &PreferencesModel::setFloatingButton, "floatingButton", std::nullopt, 0, 0));
    // The condition asks whether there is a refusal text, not whether that text is empty. Without
    // one, the block ends after the two switches.
    if (const std::optional<QString>& refusal = model.presenceRefusal()) {
        QLabel* line = PageText::label(*refusal, {13}, "presenceRefusal", block);
        PageText::colour(*line, QColor(0xff, 0x95, 0x00));
        layout->addWidget(line);
    }
    return block;
}
