#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinGlance/VanelList/CopyFlash.h"
#include "OrvalinWidget/CopyVanelIntent.h"
#include "tests/OrvalinWidget/WidgetDesk.h"
#include "tests/Support/BracketTranslator.h"
#include "tests/Support/QStringPrinter.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// The form of id the intent looks up: 36 characters, no braces, upper case. QUuid writes lower
// case, so without toUpper nothing would be found, as the lower case row further down shows.
QString upperID(const Vanel& vanel)
{
    return vanel.id.toString(QUuid::WithoutBraces).toUpper();
}

// Everything a copy touches, recorded in order.
struct CopyVanelIntentTest : ::testing::Test, WidgetDesk {
    // Shared by the three callbacks, because separate lists would lose the order between them.
    QStringList events;
    QStringList copied;
    std::vector<QUuid> handedToApp;
    // Whether a running app takes what it is handed.
    bool appTakes = false;
    // Locale and time zone are fixed so that the filled-in text does not depend on the machine
    // running the test.
    TemplateEngine engine{QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc()};
    Board home = board({QStringLiteral("Home"), true});

    // The callbacks capture this, so a returned desktop must not outlive the fixture.
    CopyVanelIntent::Desktop desktop()
    {
        return CopyVanelIntent::Desktop{
            store(), engine,
            [this](const QString& text) {
                events << QStringLiteral("copy");
                copied << text;
            },
            [this] { events << QStringLiteral("reload"); },
            [this](const QUuid& id, const std::function<void(bool)>& done) {
                events << QStringLiteral("app");
                handedToApp.push_back(id);
                // Answers before the callback returns, so all that follows from the answer has
                // happened when perform returns, and the tests need no event loop.
                done(appTakes);
            }};
    }
    // Replaces the stored lists, so after each call the store holds one vanel and an earlier
    // template cannot be picked up by mistake.
    Vanel storedWithTemplate(const QString& templateText)
    {
        Vanel stored = vanel(home, {QStringLiteral("Note")});
        stored.templateText = templateText;
        write({home}, {stored});
        return stored;
    }
    QString copiedFrom(const QString& templateText)
    {
        // Cleared so that index 0 belongs to this run. The fallback text below differs from an
        // empty string, which would also be a possible copy.
        copied.clear();
        CopyVanelIntent(upperID(storedWithTemplate(templateText))).perform(desktop());
        return copied.value(0, QStringLiteral("<nothing copied>"));
    }
};

TEST_F(CopyVanelIntentTest, CopiesTheTemplateFilledWithTheMomentAndNothingElse)
{
    // The expected date and time come from the same engine and the same still clock, so the test
    // checks which moment is filled in and leaves the format to the engine.
    const QString date = engine.formatDate(clock.now());
    const QString time = engine.formatTime(clock.now());
    struct Case {
        QString templateText;
        QString copied;
    };
    // Selection, clipboard and app are filled with nothing: "[{{clipboard}}] for {{app}}." becomes
    // "[] for .". An unclosed bracket pair leaves the rest as typed, even the well-formed {{date}}
    // behind it, and an unknown name stays in the text.
    const Case cases[] = {
        {QStringLiteral("Fix this:\n{{selection}}"), QStringLiteral("Fix this:\n")},
        {QStringLiteral("[{{clipboard}}] for {{app}}."), QStringLiteral("[] for .")},
        {QStringLiteral("Today is {{date}}"), QStringLiteral("Today is ") + date},
        {QStringLiteral("At {{time}} on {{date}}"), QStringLiteral("At ") + time + QStringLiteral(" on ") + date},
        {QStringLiteral("Unclosed {{selection and {{date}}"), QStringLiteral("Unclosed {{selection and {{date}}")},
        {QStringLiteral("Unknown {{weather}}"), QStringLiteral("Unknown {{weather}}")},
    };
    // With an empty date, "Today is " would match even if nothing had been filled in.
    ASSERT_FALSE(date.isEmpty());
    for (const Case& c : cases)
        EXPECT_EQ(copiedFrom(c.templateText), c.copied) << qPrintable(c.templateText);
}

TEST_F(CopyVanelIntentTest, AClickAsksTheAppAndCopiesAndFlashesOnlyWhenNoAppTookIt)
{
    const Vanel shorten = vanel(home, {QStringLiteral("Shorten")});
    // Another vanel stands first in the list, so taking the first one instead of looking up the id
    // would fail.
    write({home}, {vanel(home, {QStringLiteral("Before")}), shorten});

    // The app runs it as the ring would: the clipboard it reads and gives back
    // is the user's, not the widget's rendering.
    appTakes = true;
    // When the app takes the vanel, the event list ends at "app": no reload, no copy and no
    // banner.
    CopyVanelIntent(upperID(shorten)).perform(desktop());
    EXPECT_EQ(events, QStringList{QStringLiteral("app")});
    EXPECT_TRUE(copied.isEmpty());
    EXPECT_EQ(handedToApp, std::vector<QUuid>{shorten.id});
    EXPECT_EQ(CopyFlash::current(defaults, clock.now()), std::nullopt) << "nothing was copied";

    events.clear();
    handedToApp.clear();
    appTakes = false;
    CopyVanelIntent(upperID(shorten)).perform(desktop());
    EXPECT_EQ(events, (QStringList{QStringLiteral("app"), QStringLiteral("reload"), QStringLiteral("copy")}));
    EXPECT_EQ(copied, QStringList{QStringLiteral("Text of Shorten")});
    EXPECT_EQ(CopyFlash::current(defaults, clock.now()), QStringLiteral("Copied Shorten."));
    // The banner lasts 2500 ms from the click: with the clock at 10:20:30 it expires at
    // 10:20:32.5.
    EXPECT_EQ(CopyFlash::expiry(defaults, clock.now()), clock.now().addMSecs(2500));
    EXPECT_EQ(handedToApp, std::vector<QUuid>{shorten.id});

    // Without the shared defaults there is no banner; the rest goes on.
    events.clear();
    // Drops the banner left by the second click. The record of writes is kept, so the count of 1
    // below is that click's write, and a write by the third click would make it 2.
    defaults.values.clear();
    defaultsOpen = false;
    CopyVanelIntent(upperID(shorten)).perform(desktop());
    EXPECT_EQ(events, (QStringList{QStringLiteral("app"), QStringLiteral("reload"), QStringLiteral("copy")}));
    EXPECT_EQ(defaults.writes.size(), 1u);
}

TEST_F(CopyVanelIntentTest, DoesNothingForAnIdItCannotFindOrAVanelThatDoesNotPutTextSomewhere)
{
    const Vanel shorten = vanel(home, {QStringLiteral("Shorten")});
    const Vanel chain = vanel(home, {QStringLiteral("Chain"), ActionType::chain});
    const Vanel link = vanel(home, {QStringLiteral("Link"), ActionType::openURL});
    const Vanel group = vanel(home, {QStringLiteral("Group"), ActionType::group});
    const Vanel ask = vanel(home, {QStringLiteral("Ask"), ActionType::aiTransform});
    // A raw value that matches no known action is stored like the others and must lead to no copy.
    const Vanel later = vanel(home, {QStringLiteral("Later"), ActionType::fromRawValue(QStringLiteral("teleport"))});
    write({home}, {shorten, chain, link, group, ask, later});

    struct Case {
        const char* what;
        // Empty stands for an intent built without an id, through the default constructor.
        std::optional<QString> id;
    };
    // The first four rows fail on the id, although the vanel they are derived from or stored
    // beside could be copied. The last five have a correct id and fail on the action type.
    const Case cases[] = {
        {"lower case id", upperID(shorten).toLower()},
        {"braced id", shorten.id.toString()},
        {"unknown id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
        {"no id", std::nullopt},
        {"chain", upperID(chain)},
        {"link", upperID(link)},
        {"group", upperID(group)},
        {"AI request", upperID(ask)},
        {"unknown action", upperID(later)},
    };
    for (const Case& c : cases) {
        const CopyVanelIntent intent = c.id ? CopyVanelIntent(*c.id) : CopyVanelIntent();
        intent.perform(desktop());
        // Not even the app is asked, so the vanel is judged before it is handed over. The list is
        // not cleared between rows: after a stray event the later rows fail too, and the first
        // message names the cause.
        EXPECT_TRUE(events.isEmpty()) << c.what;
        EXPECT_TRUE(defaults.writes.empty()) << c.what;
    }

    // First a list that breaks off after its opening bracket, then no list at all. Both clicks
    // must end quietly, without asking the app.
    t.folder.write(QStringLiteral("vanels.json"), "[");
    CopyVanelIntent(upperID(shorten)).perform(desktop());
    t.store.remove(QStringLiteral("vanels"));
    CopyVanelIntent(upperID(shorten)).perform(desktop());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(CopyVanelIntentTest, CopiesAVanelThatWasDeletedOrSwitchedOffAfterTheWidgetDrewIt)
{
    // The values after the type are slot, enabled and deleted: this one is enabled but deleted,
    // the next is in slot 1 and switched off. The second also shows that copyToClipboard is copied
    // as insertTemplate is.
    const Vanel deleted = vanel(home, {QStringLiteral("Deleted"), ActionType::insertTemplate, 0, true, true});
    const Vanel off = vanel(home, {QStringLiteral("Off"), ActionType::copyToClipboard, 1, false});
    write({home}, {deleted, off});
    CopyVanelIntent(upperID(deleted)).perform(desktop());
    CopyVanelIntent(upperID(off)).perform(desktop());
    EXPECT_EQ(copied, (QStringList{QStringLiteral("Text of Deleted"), QStringLiteral("Text of Off")}));
}

TEST_F(CopyVanelIntentTest, AnUntouchedStarterIsCopiedAndNamedInTheWidgetsLanguage)
{
    // A local, so the translation stays in place through both clicks.
    const InstalledBracketTranslator translator;
    Vanel starter = DefaultVanels::make(home.id).front();
    Vanel edited = DefaultVanels::make(home.id).back();
    // Only the text is changed, yet the name is expected untranslated as well: an edited starter
    // counts as the user's own throughout.
    edited.templateText = QStringLiteral("My own words");
    write({home}, {starter, edited});

    CopyVanelIntent(upperID(starter)).perform(desktop());
    ASSERT_EQ(copied.size(), 1);
    // A leading bracket marks translated text, so this tells the translated template from the
    // stored one.
    EXPECT_TRUE(copied[0].startsWith(u'[')) << qPrintable(copied[0]);
    EXPECT_FALSE(copied[0].contains(QStringLiteral("{{")));
    EXPECT_EQ(CopyFlash::current(defaults, clock.now()),
              QStringLiteral("Copied ") + BracketTranslator::bracketed(starter.name) + u'.');

    CopyVanelIntent(upperID(edited)).perform(desktop());
    // The copies add up within the test, so index 1 is the second click.
    EXPECT_EQ(copied.value(1), QStringLiteral("My own words"));
    EXPECT_EQ(CopyFlash::current(defaults, clock.now()), QStringLiteral("Copied ") + edited.name + u'.');
}

} // namespace
