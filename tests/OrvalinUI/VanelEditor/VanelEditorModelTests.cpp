/*
 * These tests drive the editor's model without building a single widget. A test makes the model
 * from nothing or from a stored vanel, calls its setters and actions, then reads the answers it
 * derives, such as canSave, preview and templateText. Where a test runs a table, a fresh model is
 * built for each row, so no row inherits state from the one before. Work that the model passes
 * outward, such as saving, improving or reading a document, is caught by lambdas assigned to its
 * callback members; they capture locals of the test and have to be in place before the action that
 * calls them.
 */
#include "OrvalinCore/AI/ImprovePrompt.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Support/BracketTranslator.h"
#include "tests/Support/QStringPrinter.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace {

// Fixes language, region and time zone, so that what the preview renders does not depend on the
// machine running the tests.
TemplateEngine englishEngine()
{
    return TemplateEngine(QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc());
}

// Swaps the process-wide default locale for the length of a scope. The default is global state, so
// without the destructor one test's locale would leak into the tests that run after it.
class LocaleOverride {
public:
    // The old default is read in the member initializer, which runs before the body replaces it.
    // Moving that read into the body after setDefault would save the new locale and restore
    // nothing.
    explicit LocaleOverride(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleOverride() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

TEST(VanelEditorModel, NewVanelStartsWithTheDefaultsAndNeedsAName)
{
    // Passing no vanel is what makes the model a new one: it starts from the built-in defaults,
    // and isNew is true.
    VanelEditorModel model(std::nullopt);
    EXPECT_EQ(model.name(), QString());
    EXPECT_EQ(model.icon(), QStringLiteral("sparkles"));
    EXPECT_EQ(model.templateText(), QStringLiteral("\n\n{{selection}}"));
    EXPECT_EQ(model.actionType(), ActionType(ActionType::insertTemplate));
    EXPECT_TRUE(model.isNew());
    EXPECT_FALSE(model.onDelete);
    EXPECT_FALSE(model.canSave());
    // A name of nothing but white space counts as no name, line breaks and tabs included. The
    // default instruction already passes, so the name is all that holds saving back here.
    model.setName(QStringLiteral(" \n\t"));
    EXPECT_FALSE(model.canSave());
    model.setName(QStringLiteral("Research"));
    EXPECT_TRUE(model.canSave());
}

// Each refused row breaks one rule and keeps the rest, so a failure points at that rule. The two
// group rows show that a group skips the instruction checks: "{{" is refused for an insert but
// accepted for a group, and so is no text at all. A link is still checked for unknown variables,
// as the "{{colour}}" row shows.
TEST(VanelEditorModel, CanSaveFollowsItsRulesInOrder)
{
    struct Case {
        const char* what;
        QString name;
        QString templateText;
        ActionType type;
        bool expected;
    };
    const Case cases[] = {
        {"blank name", QStringLiteral("  "), QStringLiteral("Hi"), ActionType::insertTemplate, false},
        {"unclosed braces", QStringLiteral("A"), QStringLiteral("{{selection"), ActionType::insertTemplate, false},
        {"unknown variable", QStringLiteral("A"), QStringLiteral("{{colour}}"), ActionType::openURL, false},
        {"blank instruction", QStringLiteral("A"), QStringLiteral(" \n "), ActionType::copyToClipboard, false},
        {"group with unclosed braces", QStringLiteral("A"), QStringLiteral("{{"), ActionType::group, true},
        {"group with nothing", QStringLiteral("A"), QString(), ActionType::group, true},
        {"link with selection", QStringLiteral("A"), QStringLiteral("https://x.org/?q={{selection}}"),
         ActionType::openURL, true},
        {"prompt", QStringLiteral("A"), QStringLiteral("Fix {{clipboard}}"), ActionType::replaceSelection, true},
    };
    for (const Case& c : cases) {
        VanelEditorModel model(std::nullopt);
        model.setName(c.name);
        model.setActionType(c.type);
        // The text goes in after the action, so canSave judges the row's own text whatever the
        // change of action did to the starting one.
        model.setTemplateText(c.templateText);
        EXPECT_EQ(model.canSave(), c.expected) << c.what;
    }
}

// Saving an opened vanel needs a real difference from what is stored, not just a call to a setter.
// Names are compared without the white space around them, so "  Fix \n" equals "Fix", while one
// trailing space in the instruction does count. Turning Return on and off again ends where it
// began, even though the stored vanel had no such setting.
TEST(VanelEditorModel, AnOpenedVanelCanBeSavedOnlyWhenSomethingDiffers)
{
    Vanel stored = storedVanel(QStringLiteral("Fix"), QStringLiteral("Fix: {{selection}}"));
    // The stored vanel has to sit in a group already, or the "out of the group" row would change
    // nothing and could not be expected to allow saving.
    stored.groupID = QUuid::createUuid();
    const QUuid otherGroup = QUuid::createUuid();
    using Change = std::function<void(VanelEditorModel&)>;
    struct Case {
        const char* what;
        Change change;
        bool expected;
    };
    const Case cases[] = {
        {"nothing", [](VanelEditorModel&) {}, false},
        {"spaces around the name", [](VanelEditorModel& m) { m.setName(QStringLiteral("  Fix \n")); }, false},
        {"return on and off", [](VanelEditorModel& m) { m.setPressesReturn(true); m.setPressesReturn(false); }, false},
        {"return on where absent", [](VanelEditorModel& m) { m.setPressesReturn(true); }, true},
        {"typing on", [](VanelEditorModel& m) { m.setTypesInsteadOfPaste(true); }, true},
        {"name", [](VanelEditorModel& m) { m.setName(QStringLiteral("Fixed")); }, true},
        {"icon", [](VanelEditorModel& m) { m.setIcon(QStringLiteral("flag")); }, true},
        {"trailing space in the instruction",
         [](VanelEditorModel& m) { m.setTemplateText(QStringLiteral("Fix: {{selection}} ")); }, true},
        {"action", [](VanelEditorModel& m) { m.setActionType(ActionType::copyToClipboard); }, true},
        {"document", [](VanelEditorModel& m) { m.setLinkedDocument(LinkedDocument{QStringLiteral("/a.md"), {}}); }, true},
        {"group", [&](VanelEditorModel& m) { m.setGroupID(otherGroup); }, true},
        {"out of the group", [](VanelEditorModel& m) { m.setGroupID(std::nullopt); }, true},
    };
    for (const Case& c : cases) {
        // The model is built again from the same stored vanel, so a row's change is measured
        // against the stored values and not against an earlier row.
        VanelEditorModel model(stored);
        c.change(model);
        EXPECT_EQ(model.canSave(), c.expected) << c.what;
    }
}

// Pins what the editor derives from the action alone. Return can be pressed just for the two
// actions that put text in place, and Improve is offered for those two and for copying. An action
// with an unknown raw value such as "teleport" is treated as a workflow, like chain, and actions
// without a title of their own fall back to "What gets inserted".
TEST(VanelEditorModel, ActionFactsFollowTheAction)
{
    struct Case {
        ActionType type;
        bool canPressReturn, isGroup, isWorkflow, showsImprove;
        const char* outcome;
    };
    const Case cases[] = {
        {ActionType::insertTemplate, true, false, false, true, "What gets inserted"},
        {ActionType::replaceSelection, true, false, false, true, "What replaces your selection"},
        {ActionType::copyToClipboard, false, false, false, true, "What gets copied"},
        {ActionType::openURL, false, false, true, false, "What gets inserted"},
        {ActionType::launchApp, false, false, true, false, "What gets inserted"},
        {ActionType::runShortcut, false, false, true, false, "What gets inserted"},
        {ActionType::aiTransform, false, false, false, false, "What gets sent to AI"},
        {ActionType::chain, false, false, true, false, "What gets inserted"},
        {ActionType::group, false, true, false, false, "What gets inserted"},
        {ActionType::fromRawValue(QStringLiteral("teleport")), false, false, true, false, "What gets inserted"},
    };
    for (const Case& c : cases) {
        VanelEditorModel model(std::nullopt);
        model.setActionType(c.type);
        // Adds the action's raw value to the message of whichever of the five checks below fails,
        // since the checks themselves do not say which row they belong to.
        SCOPED_TRACE(c.type.rawValue().toStdString());
        EXPECT_EQ(model.canPressReturn(), c.canPressReturn);
        EXPECT_EQ(model.isGroup(), c.isGroup);
        EXPECT_EQ(model.isWorkflow(), c.isWorkflow);
        EXPECT_EQ(model.showsImprove(), c.showsImprove);
        EXPECT_STREQ(model.outcomeTitle(), c.outcome);
    }
}

// Without a linked document the variables are filled with sample values and the ends trimmed: "
// {{clipboard}} in {{app}}\n" becomes "whatever you last copied in Firefox". Blank text and broken
// braces each get a sentence instead. With a document linked the text is taken literally, so "
// {{nope}} words " is trimmed to "{{nope}} words" and its braces are neither filled in nor
// reported.
TEST(VanelEditorModel, PreviewRendersTheSampleOrSaysWhatIsWrong)
{
    struct Case {
        QString templateText;
        bool linked;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("Fix: {{selection}}"), false, QStringLiteral("Fix: the text you had selected")},
        {QStringLiteral("  {{clipboard}} in {{app}}\n"), false, QStringLiteral("whatever you last copied in Firefox")},
        {QStringLiteral("\n\n"), false, QStringLiteral("Nothing yet.")},
        {QStringLiteral("{{selection"), false, QStringLiteral("Fix the instruction above to see this.")},
        {QStringLiteral("{{selection"), true, QStringLiteral("{{selection")},
        {QStringLiteral(" {{nope}} words "), true, QStringLiteral("{{nope}} words")},
    };
    for (const Case& c : cases) {
        VanelEditorModel model(std::nullopt, englishEngine());
        model.setTemplateText(c.templateText);
        if (c.linked)
            model.setLinkedDocument(LinkedDocument{QStringLiteral("/notes.md"), {}});
        EXPECT_EQ(model.preview(), c.expected) << c.templateText.toStdString();
    }
}

// The text stays the same throughout; the link alone turns the error off and makes the vanel
// savable. A document's words may contain stray braces that are not meant as variables, so they
// are not held to the template rules.
TEST(VanelEditorModel, TemplateErrorIsQuietWhileADocumentIsLinked)
{
    VanelEditorModel model(std::nullopt);
    model.setName(QStringLiteral("Notes"));
    model.setTemplateText(QStringLiteral("{{selection"));
    EXPECT_TRUE(model.templateError().has_value());
    // Text that does not parse reports no use of the selection, although the word selection stands
    // in it.
    EXPECT_FALSE(model.usesSelection());
    EXPECT_FALSE(model.canSave());
    model.setLinkedDocument(LinkedDocument{QStringLiteral("/notes.md"), {}});
    EXPECT_FALSE(model.templateError().has_value());
    EXPECT_TRUE(model.canSave());
}

// Length is counted in characters as a reader sees them, not in QString units. The accent, flag
// and family string takes 2 + 4 + 8 = 14 UTF-16 units yet counts as 3, and "\r\n" counts as one,
// so "a\r\nb" is 3 as well. The number is then written with the default locale's separator: 12,345
// or 12.345.
TEST(VanelEditorModel, DocumentLengthCountsWhatTheUserSeesWithTheLocalesGrouping)
{
    struct Case {
        QLocale locale;
        QString text;
        QString expected;
    };
    const QString twelveThousand(12345, u'x');
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), twelveThousand, QStringLiteral("12,345 characters")},
        {QLocale(QLocale::German, QLocale::Germany), twelveThousand, QStringLiteral("12.345 characters")},
        // An accent that combines, a flag and a family: three characters.
        {QLocale(QLocale::English, QLocale::UnitedStates),
         QStringLiteral("e\u0301\U0001F1E9\U0001F1EA\U0001F468\u200D\U0001F469\u200D\U0001F467"),
         QStringLiteral("3 characters")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("a\r\nb"), QStringLiteral("3 characters")},
    };
    for (const Case& c : cases) {
        // Set before the model exists and declared ahead of it, so the row's locale is in force
        // for the model's whole life and is put back before the next row starts.
        LocaleOverride locale(c.locale);
        VanelEditorModel model(std::nullopt);
        model.setTemplateText(c.text);
        EXPECT_EQ(model.documentLength(), c.expected);
    }
}

// A starter vanel is shown in the user's language but stored in English. If the shown text were
// stored after an unrelated change, the starter would be stuck in the language it happened to be
// edited in.
TEST(VanelEditorModel, UntouchedStarterShowsTranslatedTextsAndStoresTheEnglishOnes)
{
    // Installed before the model is built, so that the model finds the translation when it looks
    // up the starter's texts. Brackets stand for a translated text, which makes it easy to tell
    // from the English one.
    InstalledBracketTranslator translated;
    const Vanel starter = DefaultVanels::make(DefaultVanels::boardID).front();
    VanelEditorModel model(starter);
    EXPECT_EQ(model.name(), BracketTranslator::bracketed(starter.name));
    EXPECT_EQ(model.templateText(), BracketTranslator::bracketed(starter.templateText));
    EXPECT_FALSE(model.canSave());
    // Changing just the icon makes the vanel savable while name and instruction stay untouched, so
    // both still have to be stored as the English originals.
    model.setIcon(QStringLiteral("flag"));
    ASSERT_TRUE(model.canSave());
    EXPECT_EQ(model.savedName(), starter.name);
    EXPECT_EQ(model.savedTemplate(), starter.templateText);
    // Once the user types a name of their own, that name is what gets stored, with no way back to
    // the starter's.
    model.setName(QStringLiteral("Mine"));
    EXPECT_EQ(model.savedName(), QStringLiteral("Mine"));
}

// The edit holds what suits the chosen action, not everything the model was given. The name is
// trimmed, but the instruction keeps its spaces. Copying drops the Return setting, and a group
// drops its parent group, document and instruction too, even though all of them were set on the
// model beforehand.
TEST(VanelEditorModel, EditHandsOverWhatTheSaveButtonPasses)
{
    const QUuid group = QUuid::createUuid();
    const LinkedDocument document{QStringLiteral("/a.md"), {}};
    struct Case {
        ActionType type;
        bool pressesReturn;
        std::optional<QUuid> groupID;
        std::optional<LinkedDocument> document;
        QString templateText;
    };
    const Case cases[] = {
        {ActionType::insertTemplate, true, group, document, QStringLiteral("  Hi ")},
        {ActionType::copyToClipboard, false, group, document, QStringLiteral("  Hi ")},
        {ActionType::group, false, std::nullopt, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        VanelEditorModel model(std::nullopt);
        model.setName(QStringLiteral("  Name "));
        model.setTemplateText(QStringLiteral("  Hi "));
        model.setGroupID(group);
        model.setLinkedDocument(document);
        model.setPressesReturn(true);
        model.setActionType(c.type);
        std::vector<VanelEdit> saved;
        // Edits are collected in a list rather than a single variable, so a save that called back
        // twice would show up in the size check.
        model.onSave = [&](const VanelEdit& edit) { saved.push_back(edit); };
        model.save();
        // This has to stop the test on failure, because the next line reads saved[0].
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0], (VanelEdit{QStringLiteral("Name"), QStringLiteral("sparkles"), c.templateText, c.type,
                                       c.document, c.groupID, c.pressesReturn}))
            << c.type.rawValue().toStdString();
    }
}

// Choosing an action swaps the default instruction and an empty text for each other, and leaves
// the user's own words alone. Default to link gives empty, and link to insert brings the default
// back. Choosing a group changes neither, but leaving it for an AI action with an empty text fills
// in the default. A single space is not empty, so it stays.
TEST(VanelEditorModel, DefaultInstructionGivesWayToAWorkflowTargetAndComesBack)
{
    struct Case {
        QString start;
        std::vector<ActionType::Case> steps;
        QString expected;
    };
    const Case cases[] = {
        {VanelEditorModel::defaultTemplate, {ActionType::openURL}, QString()},
        {VanelEditorModel::defaultTemplate, {ActionType::openURL, ActionType::insertTemplate},
         VanelEditorModel::defaultTemplate},
        {QStringLiteral("typed"), {ActionType::launchApp, ActionType::copyToClipboard}, QStringLiteral("typed")},
        {QStringLiteral(" "), {ActionType::replaceSelection}, QStringLiteral(" ")},
        {QString(), {ActionType::group}, QString()},
        {QString(), {ActionType::group, ActionType::aiTransform}, VanelEditorModel::defaultTemplate},
        {VanelEditorModel::defaultTemplate, {ActionType::group}, VanelEditorModel::defaultTemplate},
    };
    for (const Case& c : cases) {
        VanelEditorModel model(std::nullopt);
        model.setTemplateText(c.start);
        for (ActionType::Case step : c.steps)
            model.chooseAction(step);
        EXPECT_EQ(model.templateText(), c.expected) << c.start.toStdString();
    }
}

// The reader answers later, off the event loop; the problem shown is the
// reader's own sentence for that file.
TEST(VanelEditorModel, UseDocumentTakesTheTextOrSaysWhyThereIsNone)
{
    VanelEditorModel model(std::nullopt);
    model.setTemplateText(QStringLiteral("mine"));
    std::function<void(VanelEditorModel::DocumentRead)> answer;
    QString asked;
    // This reader keeps the callback instead of calling it, so the test decides when the answer
    // arrives and can look at the model in between.
    model.readDocument = [&](const QString& path, std::function<void(VanelEditorModel::DocumentRead)> done) {
        asked = path;
        answer = std::move(done);
    };
    model.useDocument(QStringLiteral("/home/a/Big.odt"));
    EXPECT_EQ(asked, QStringLiteral("/home/a/Big.odt"));
    EXPECT_FALSE(model.documentProblem()) << "nothing is said before the reader answers";
    const QString tooLarge = QStringLiteral("\u201CBig.odt\u201D is larger than 8 MB, so Orvalin does not read it.");
    // An answer is either a sentence saying what went wrong, as here, or a pair of document and
    // text. A failed read leaves both the instruction and the link as they were.
    answer(tooLarge);
    EXPECT_EQ(model.documentProblem(), tooLarge);
    EXPECT_EQ(model.templateText(), QStringLiteral("mine"));
    EXPECT_FALSE(model.linkedDocument());

    const LinkedDocument document{QStringLiteral("/home/a/Notes.md"), {}};
    // This reader answers before useDocument has returned, so the model must be ready for its
    // answer by the time it calls the reader. The success also clears the problem left by the
    // first read.
    model.readDocument = [&](const QString&, std::function<void(VanelEditorModel::DocumentRead)> done) {
        done(std::pair{document, QStringLiteral("From the file")});
    };
    model.useDocument(document.path);
    EXPECT_EQ(model.linkedDocument(), document);
    EXPECT_EQ(model.templateText(), QStringLiteral("From the file"));
    EXPECT_FALSE(model.documentProblem());

    // Letting the document go removes the link alone; its text stays behind as an ordinary
    // instruction to edit.
    model.stopUsingDocument();
    EXPECT_FALSE(model.linkedDocument());
    EXPECT_EQ(model.templateText(), QStringLiteral("From the file"));
}

// A slow read that ends after a later choice, or after the document was let
// go, changes nothing.
TEST(VanelEditorModel, OnlyTheLatestDocumentChoiceIsTaken)
{
    VanelEditorModel model(std::nullopt);
    // Callbacks are kept by path, so the two reads can be answered in any order.
    std::map<QString, std::function<void(VanelEditorModel::DocumentRead)>> answers;
    model.readDocument = [&](const QString& path, std::function<void(VanelEditorModel::DocumentRead)> done) {
        answers[path] = std::move(done);
    };
    const LinkedDocument slow{QStringLiteral("/home/a/Slow.docx"), {}};
    const LinkedDocument quick{QStringLiteral("/home/a/Quick.md"), {}};
    model.useDocument(slow.path);
    model.useDocument(quick.path);
    // The later choice answers first and is taken. The slow answer then belongs to a choice that
    // has been replaced, and must not overwrite "Quick text".
    answers[quick.path](std::pair{quick, QStringLiteral("Quick text")});
    answers[slow.path](std::pair{slow, QStringLiteral("Slow text")});
    EXPECT_EQ(model.linkedDocument(), quick);
    EXPECT_EQ(model.templateText(), QStringLiteral("Quick text"));

    // Asking for the slow file again stores a new callback under the same path. Stopping makes
    // that read stale too, so even its failure sentence must not appear.
    model.useDocument(slow.path);
    model.stopUsingDocument();
    answers[slow.path](QStringLiteral("\u201CSlow.docx\u201D holds no text."));
    EXPECT_FALSE(model.linkedDocument());
    EXPECT_FALSE(model.documentProblem());
    EXPECT_EQ(model.templateText(), QStringLiteral("Quick text"));
}

TEST(VanelEditorModel, ImprovePhasesMoveAsTheActionsSay)
{
    struct Case {
        const char* what;
        ImproveRoute route;
        std::function<void(VanelEditorModel&)> act;
        ImprovePhase phase;
        int improveCalls;
        QString templateText;
        bool resets;
    };
    // Fills in everything that a reset is expected to clear, so that the empty values checked
    // afterwards can only come from the action under test.
    const auto atResult = [](VanelEditorModel& m) {
        m.setImprovedText(QStringLiteral("Better {{selection}}"));
        m.setImprovePhase(ImprovePhase::result);
        m.setCopiedRequest(true);
        m.setPasteBackText(QStringLiteral("pasted"));
    };
    const Case cases[] = {
        {"try again on the copy route starts over", ImproveRoute::copyRequest,
         [&](VanelEditorModel& m) { atResult(m); m.tryImproveAgain(); }, ImprovePhase::notStarted, 0,
         QStringLiteral("Old {{selection}}"), true},
        {"try again on the built-in route asks once", ImproveRoute::builtIn,
         [&](VanelEditorModel& m) { atResult(m); m.tryImproveAgain(); }, ImprovePhase::result, 1,
         QStringLiteral("Old {{selection}}"), false},
        {"replace puts the text in and resets", ImproveRoute::ownKey,
         [&](VanelEditorModel& m) { atResult(m); m.replaceWithImproved(); }, ImprovePhase::notStarted, 0,
         QStringLiteral("Better {{selection}}"), true},
        {"pasted blank is ignored", ImproveRoute::copyRequest,
         [](VanelEditorModel& m) { m.setPasteBackText(QStringLiteral(" \n ")); m.usePastedImprovement(); },
         ImprovePhase::notStarted, 0, QStringLiteral("Old {{selection}}"), false},
        {"pasted answer after a failure", ImproveRoute::ownKey,
         [](VanelEditorModel& m) {
             m.setImprovePhase(ImprovePhase::failed);
             m.setPasteBackText(QStringLiteral("Improved prompt:\nNewer"));
             m.usePastedImprovement();
         },
         ImprovePhase::result, 0, QStringLiteral("Old {{selection}}"), false},
    };
    for (const Case& c : cases) {
        VanelEditorModel model(std::nullopt);
        model.setTemplateText(QStringLiteral("Old {{selection}}"));
        model.setImproveRoute(c.route);
        // The callback just counts and leaves the phase alone. That is why trying again on the
        // built-in route still shows the result phase: moving on from there is up to whoever
        // handles onImprove.
        int improveCalls = 0;
        model.onImprove = [&] { ++improveCalls; };
        c.act(model);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model.improvePhase(), c.phase);
        EXPECT_EQ(improveCalls, c.improveCalls);
        EXPECT_EQ(model.templateText(), c.templateText);
        // Rows that do not reset skip these checks, since their improved or pasted text is still
        // meant to be there.
        if (c.resets) {
            EXPECT_EQ(model.improvedText(), QString());
            EXPECT_EQ(model.pasteBackText(), QString());
            EXPECT_FALSE(model.copiedRequest());
        }
    }
}

// The pasted answer comes wrapped in a code fence and has lost the variable of the original
// instruction. Cleaning has to remove the first and put back the second. The two last checks look
// at the text directly, so the test does not rest on comparing one call of clean with another.
TEST(VanelEditorModel, PastedAnswerIsCleanedAndGetsItsVariablesBack)
{
    VanelEditorModel model(std::nullopt);
    model.setTemplateText(QStringLiteral("Summarise {{selection}}"));
    model.setPasteBackText(QStringLiteral("```\nSummarise this in three lines\n```"));
    model.usePastedImprovement();
    EXPECT_EQ(model.improvePhase(), ImprovePhase::result);
    EXPECT_EQ(model.improvedText(),
              *ImprovePrompt::clean(QStringLiteral("```\nSummarise this in three lines\n```"),
                                    QStringLiteral("Summarise {{selection}}")));
    EXPECT_TRUE(model.improvedText().contains(QStringLiteral("{{selection}}")));
    EXPECT_FALSE(model.improvedText().contains(QStringLiteral("```")));
}

TEST(VanelEditorModel, SaveImprovedAsNewLeavesTheVanelAsItIs)
{
    VanelEditorModel model(std::nullopt);
    model.setTemplateText(QStringLiteral("Old"));
    model.setImprovedText(QStringLiteral("New"));
    model.setImprovePhase(ImprovePhase::result);
    std::vector<QString> saved;
    model.onSaveAsNew = [&](const QString& text) { saved.push_back(text); };
    model.saveImprovedAsNew();
    // Saving twice reports twice: the first call neither clears the improved text nor leaves the
    // result phase, so the user can still replace the instruction afterwards.
    model.saveImprovedAsNew();
    EXPECT_EQ(saved, (std::vector<QString>{QStringLiteral("New"), QStringLiteral("New")}));
    EXPECT_EQ(model.templateText(), QStringLiteral("Old"));
    EXPECT_EQ(model.improvePhase(), ImprovePhase::result);
}

TEST(VanelEditorModel, ExplainerFollowsTheRouteAndChangesNotify)
{
    VanelEditorModel model(std::nullopt);
    QSignalSpy changes(&model, &VanelEditorModel::changed);
    model.setImproveRoute(ImproveRoute::ownKey);
    EXPECT_EQ(model.improveExplainer(), ImprovePrompt::ownKeyExplainer());
    model.setImproveRoute(ImproveRoute::builtIn);
    EXPECT_EQ(model.improveExplainer(), ImprovePrompt::builtInExplainer());
    model.setImproveRoute(ImproveRoute::copyRequest);
    EXPECT_EQ(model.improveExplainer(),
              QStringLiteral("Copy the request, paste it into ChatGPT or Gemini, then paste the better "
                             "prompt back here."));
    // Setting the route it already has must not signal a change. Four calls are made and three
    // signals expected, which also means that a new model does not start on the own key route.
    model.setImproveRoute(ImproveRoute::copyRequest);
    EXPECT_EQ(changes.count(), 3);
}
