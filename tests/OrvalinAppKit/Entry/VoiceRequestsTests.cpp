/*
 * Tests for asking for a prompt by id or name from outside the app. The fixture wires a
 * VoiceRequests to a repository, a lock gate and a manual scheduler, and gives it a runner whose
 * two callbacks only log what they were asked to do. A query goes in through use(), the test moves
 * the scheduler on, and then the logged calls and the stored answer are compared. Cases with the
 * lock on also need the owner check finished by hand before the scheduler can bring a run. The
 * last test covers PromptQuery alone, on a fixed list.
 */
#include "OrvalinAppKit/Entry/PromptQuery.h"
#include "OrvalinAppKit/Entry/VoiceRequests.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "tests/OrvalinAppKit/Lock/GatedStore.h"
#include "tests/Support/BracketTranslator.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>

namespace {

using namespace std::chrono_literals;

// Keeps the order of the entities, so comparing the result with a list of names checks the order
// as well.
QStringList entityNames(const PromptEntities& entities)
{
    QStringList names;
    for (const PromptEntity& entity : entities)
        names.append(entity.name);
    return names;
}

// A default board emptied of its starters and filled with one of each kind.
struct VoiceRequestsTest : ::testing::Test, GatedStore {
    // Stands before voice, which is built with it, so it exists first and is destroyed last.
    ManualScheduler scheduler;
    QStringList calls;
    // Ids tell apart two vanels that run under the same name, which the entries in calls cannot
    // do.
    std::vector<QUuid> ranIDs;
    // The callbacks read the fixture's members only when a run calls them. That is why runMessage
    // can be declared further down and changed by a test between runs.
    VoiceRequests voice{repository, gate, scheduler,
                        VanelRunner{[this] { calls.append(QStringLiteral("snapshot")); },
                                    [this](const Vanel& vanel, auto done) {
                                        calls.append(QStringLiteral("execute ") + vanel.name);
                                        ranIDs.push_back(vanel.id);
                                        // The run ends inside the execute call itself, so the
                                        // answer arrives in the same scheduler step that logs the
                                        // run.
                                        done(runMessage);
                                    }}};
    // What the runs end with.
    std::optional<QString> runMessage;
    Vanel group, member, hidden, workflow, elsewhere, later, copy;

    void SetUp() override
    {
        for (const Vanel& starter : repository.allVanelsIn(repository.defaultBoard().id))
            repository.deleteVanel(starter.id);
        // The vanels are stored out of slot order on purpose for the list test: Later has slot 5
        // but is stored first, and Copy It has slot 0 but comes after Group. A list in order of
        // storing would therefore fail.
        later = storeVanel(repository, {QStringLiteral("Later"), ActionType::replaceSelection, 5});
        // Has to be stored before its member, which takes group.id.
        group = storeVanel(repository, {QStringLiteral("Group"), ActionType::group, 1});
        member = storeVanel(repository, {QStringLiteral("In the Group"), ActionType::insertTemplate, 0, true,
                                         std::nullopt, group.id});
        copy = storeVanel(repository, {QStringLiteral("Copy It"), ActionType::copyToClipboard, 0});
        hidden = storeVanel(repository, {QStringLiteral("Hidden"), ActionType::insertTemplate, 2, false});
        workflow = storeVanel(repository, {QStringLiteral("Workflow"), ActionType::chain, 3});
        elsewhere = storeVanel(repository, {QStringLiteral("Elsewhere"), ActionType::insertTemplate, 4, true,
                                            repository.createBoard(QStringLiteral("Other")).id});
    }
    // Gives the id in the form the list itself uses: upper case, without braces. The list test
    // compares it with the id of the first entry.
    static QString idText(const Vanel& vanel) { return vanel.id.toString(QUuid::WithoutBraces).toUpper(); }

    // Nothing while the lock has not decided.
    std::optional<VoiceRequests::VoiceOutcome> use(const QString& prompt)
    {
        // Shared with the callback because the answer may come long after use() has returned. Each
        // query gets an optional of its own, so a late answer to an earlier query cannot overwrite
        // the result of a newer one.
        auto outcome = std::make_shared<std::optional<VoiceRequests::VoiceOutcome>>();
        voice.voiceInsert(prompt, [this, outcome](VoiceRequests::VoiceOutcome given, const QString& message) {
            *outcome = given;
            // Unlike the outcome, the message has one place for all queries and changes only when
            // an answer comes.
            lastMessage = message;
        });
        lastOutcome = outcome;
        // Holds a value only if the answer came during the call, as it does for a missing prompt.
        // For a prompt that will run it is still empty here, and the test reads lastOutcome after
        // moving the scheduler.
        return *outcome;
    }
    std::shared_ptr<std::optional<VoiceRequests::VoiceOutcome>> lastOutcome;
    QString lastMessage;
};

using Outcome = VoiceRequests::VoiceOutcome;

TEST_F(VoiceRequestsTest, TheListOffersTextVanelsOfTheDefaultBoardInOutlineOrder)
{
    const PromptEntities listed = voice.voicePrompts();
    // In the Group stands where its group does, at slot 1, between Copy It at 0 and Later at 5,
    // although its own slot is 0. The group itself, the hidden vanel, the workflow and the vanel
    // of the other board are left out.
    EXPECT_EQ(entityNames(listed), (QStringList{QStringLiteral("Copy It"), QStringLiteral("In the Group"),
                                            QStringLiteral("Later")}));
    EXPECT_EQ(listed.front().id, idText(copy));
}

TEST_F(VoiceRequestsTest, AListedPromptRunsAfterThePauseIntoWhateverIsInFrontThenAndIsAnsweredOnceItRan)
{
    EXPECT_EQ(use(idText(member)), std::nullopt) << "answered before the run";
    // 699 ms and then 1 ms more pin the pause to 700 ms: nothing may run or be answered one
    // millisecond early, not even the snapshot.
    scheduler.advance(699ms);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(*lastOutcome, std::nullopt);
    scheduler.advance(1ms);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("snapshot"), QStringLiteral("execute In the Group")}));
    EXPECT_EQ(*lastOutcome, Outcome::inserted);

    calls.clear();
    // The list gives ids in upper case; the same id in lower case must find the same vanel.
    use(idText(later).toLower());
    scheduler.runAll();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("snapshot"), QStringLiteral("execute Later")}));
    EXPECT_EQ(*lastOutcome, Outcome::inserted);
}

// A text left on the clipboard is no text put into the app: the script is
// told so, with the message the user would have seen. A copying vanel's text
// is meant for the clipboard.
TEST_F(VoiceRequestsTest, ARunThatEndsWithAMessageIsAnsweredWithIt)
{
    const QString copied = QStringLiteral("Copied. Press Ctrl V to paste.");
    const struct {
        // Refers to the fixture's own vanels, which outlive the table.
        const Vanel& vanel;
        std::optional<QString> message;
        Outcome outcome;
        QString told;
    } rows[] = {
        {later, copied, Outcome::notInserted, copied},
        {later, std::nullopt, Outcome::inserted, {}},
        {later, ExecutionCoordinator::selectionLeftOutNotice(), Outcome::inserted, {}},
        {copy, QStringLiteral("Copied."), Outcome::inserted, {}},
    };
    // The same ending counts differently by vanel and by message. "Copied..." after Later, which
    // replaces the selection, is notInserted and is passed on. The notice about a selection left
    // out still counts as inserted, and so does "Copied." after Copy It; both are answered with no
    // message.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.vanel.name.toStdString());
        runMessage = row.message;
        use(idText(row.vanel));
        scheduler.runAll();
        EXPECT_EQ(*lastOutcome, row.outcome);
        EXPECT_EQ(lastMessage, row.told);
    }
}

TEST_F(VoiceRequestsTest, OnlyWhatTheListOffersEverRuns)
{
    // Neither the id nor the name of an unlisted vanel may reach it. The last row is the id of
    // Later, which is listed, but in braces: that form is not accepted either.
    const QString rows[] = {idText(hidden), idText(workflow), idText(group), idText(elsewhere),
                            QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("Hidden"),
                            QStringLiteral("Elsewhere"), QStringLiteral("Group"), QString(),
                            u'{' + idText(later) + u'}'};
    // A missing prompt is answered within the call, with no pause, so the returned value can be
    // checked directly.
    for (const QString& id : rows)
        EXPECT_EQ(use(id), Outcome::missing) << id.toStdString();
    // Lets anything that might still be scheduled run, so that the empty log also rules out a late
    // run.
    scheduler.runAll();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(VoiceRequests::missingDialog(), QStringLiteral("Open Orvalin and pick a prompt."));
}

TEST_F(VoiceRequestsTest, APromptIsFoundByNameThenByNameInAnyCaseThenById)
{
    // Differs from the fixture's Later only in case, which makes a search that ignores case
    // ambiguous.
    const Vanel twin = storeVanel(repository, {QStringLiteral("later"), ActionType::insertTemplate, 6});
    const struct {
        QString asked;
        std::optional<QString> ran;
    } rows[] = {
        {QStringLiteral("Later"), QStringLiteral("Later")},
        {QStringLiteral("later"), QStringLiteral("later")},
        {QStringLiteral("LATER"), std::nullopt},
        {QStringLiteral("copy it"), QStringLiteral("Copy It")},
        {idText(twin).toLower(), QStringLiteral("later")},
    };
    // "Later" and "later" each have an exact match, which decides. "LATER" has none and fits both
    // when case is ignored, so it is missing rather than a guess. "copy it" fits only Copy It and
    // runs.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked.toStdString());
        calls.clear();
        use(row.asked);
        scheduler.runAll();
        EXPECT_EQ(*lastOutcome, row.ran ? Outcome::inserted : Outcome::missing);
        // A row without a name expects an empty log: not even a snapshot is taken for a prompt
        // that was not found.
        const QStringList ran =
            row.ran ? QStringList{QStringLiteral("snapshot"), QStringLiteral("execute ") + *row.ran} : QStringList();
        EXPECT_EQ(calls, ran);
    }
}

// After a change of language a script still names a starter as it was
// written; the name shown and the user's own vanels go first.
TEST_F(VoiceRequestsTest, AStarterAnswersToItsEnglishNameInAnyLanguage)
{
    // A named local, so it lives to the end of the test and covers the listing at the bottom too.
    const InstalledBracketTranslator translator;
    Vanel research = DefaultVanels::make(repository.defaultBoard().id).front();
    // Slots 0 to 5 are used by the fixture's vanels.
    research.slot = 7;
    ASSERT_FALSE(repository.upsert(research, true));
    // Guards the premise of the test: the starter must be one whose name is shown translated, or
    // the shown and English names would not differ.
    ASSERT_TRUE(StarterText::translatesName(research));
    const QString english = research.name;
    const QString shown = BracketTranslator::bracketed(english);
    const struct {
        QString asked;
        std::optional<QString> ran;
    } rows[] = {
        {shown, english},
        {english, english},
        {english.toUpper(), english},
        {shown.toLower(), english},
        {QStringLiteral("[Later]"), std::nullopt},
    };
    // The expected name is the English one even when the shown name was asked for, because the
    // runner logs the stored name, and that is not translated. "[Later]" finds nothing, since a
    // user's own vanel is not shown in brackets.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked.toStdString());
        calls.clear();
        use(row.asked);
        scheduler.runAll();
        EXPECT_EQ(*lastOutcome, row.ran ? Outcome::inserted : Outcome::missing);
        const QStringList ran =
            row.ran ? QStringList{QStringLiteral("snapshot"), QStringLiteral("execute ") + *row.ran} : QStringList();
        EXPECT_EQ(calls, ran);
    }

    // The user's own vanel of that English name is shown by it, and wins.
    const Vanel own = storeVanel(repository, {english, ActionType::insertTemplate, 8});
    // Both vanels are stored under the same English name and would log the same text, so only the
    // id shows which one ran. The ids of the rows above have to go first.
    ranIDs.clear();
    use(english);
    scheduler.runAll();
    EXPECT_EQ(*lastOutcome, Outcome::inserted);
    EXPECT_EQ(ranIDs, std::vector<QUuid>{own.id});
    const QStringList listed = entityNames(voice.voicePrompts());
    // The two stay distinct in the list: the starter appears by its translated name, the user's
    // vanel by the English one.
    EXPECT_TRUE(listed.contains(shown) && listed.contains(english)) << listed.join(u',').toStdString();
}

TEST_F(VoiceRequestsTest, TheAnswerWaitsForTheLockAndTellsNothingBeforeIt)
{
    lockEverything(repository);
    struct Case {
        QString asked;
        OwnerCheck::Outcome check;
        Outcome outcome;
        bool runs;
    };
    // An unknown prompt is answered as locked when the check is cancelled and as missing only once
    // it has passed, so without the owner an answer does not reveal whether a prompt exists.
    const Case cases[] = {
        {idText(copy), OwnerCheck::Outcome::failed, Outcome::locked, false},
        {idText(copy), OwnerCheck::Outcome::cancelled, Outcome::locked, false},
        {QStringLiteral("No such prompt"), OwnerCheck::Outcome::cancelled, Outcome::locked, false},
        {QStringLiteral("No such prompt"), OwnerCheck::Outcome::passed, Outcome::missing, false},
        {idText(copy), OwnerCheck::Outcome::passed, Outcome::inserted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        calls.clear();
        Settings settings = repository.settings();
        // Every case needs the lock to ask again, also the last one, which follows a passed check.
        settings.lockAfter = LockDelay::immediately;
        repository.update(settings);
        EXPECT_EQ(use(c.asked), std::nullopt) << "answered before the lock decided";
        // Time alone must not bring an answer or a run; only the end of the check does.
        scheduler.runAll();
        EXPECT_TRUE(calls.isEmpty());
        // Also asserts that a check was really waiting to be finished.
        ASSERT_TRUE(check.finish(c.check));
        // After a passed check the pause before the run still has to go by, so the scheduler is
        // needed once more.
        scheduler.runAll();
        EXPECT_EQ(*lastOutcome, c.outcome);
        // Two calls make one full run: the snapshot and the execute.
        EXPECT_EQ(calls.size(), c.runs ? 2 : 0);
    }

    std::optional<std::variant<PromptEntities, Outcome>> listed;
    voice.shownPrompts([&](std::variant<PromptEntities, Outcome> given) { listed = given; });
    EXPECT_FALSE(listed) << "the names are kept until the owner is known";
    // The refusal arrives during finish() itself, with no step of the scheduler.
    ASSERT_TRUE(check.finish(OwnerCheck::Outcome::failed));
    ASSERT_TRUE(listed);
    // std::get throws if the variant holds the list instead, so handing out the names would fail
    // the test here.
    EXPECT_EQ(std::get<Outcome>(*listed), Outcome::locked);
    EXPECT_EQ(check.reasons.last(), QStringLiteral("show your prompts"));
}

TEST(PromptQueryTest, FindsByIdInListOrderAndByNameIgnoringCase)
{
    const PromptEntities all{{QStringLiteral("A1"), QStringLiteral("Fix Grammar")},
                             {QStringLiteral("B2"), QStringLiteral("Résumé")},
                             {QStringLiteral("C3"), QStringLiteral("grammar check")}};
    // The query is given a function and not the list; the lambda refers to all, which therefore
    // has to outlive the query.
    const PromptQuery query([&] { return all; });

    // The result follows the list and not the request: C3 is asked first and twice, yet comes
    // second and once. Z9 matches nothing and is dropped without an error.
    EXPECT_EQ(entityNames(query.entities(QStringList{QStringLiteral("C3"), QStringLiteral("A1"), QStringLiteral("C3"),
                                                 QStringLiteral("a1"), QStringLiteral("Z9")})),
              (QStringList{QStringLiteral("Fix Grammar"), QStringLiteral("grammar check")}));
    const std::pair<QString, QStringList> searches[] = {
        {QStringLiteral("GRAMMAR"), {QStringLiteral("Fix Grammar"), QStringLiteral("grammar check")}},
        {QStringLiteral("résumé"), {QStringLiteral("Résumé")}},
        {QStringLiteral("resume"), {}},
        {QString(), {}},
    };
    // The text may stand anywhere in the name and case is ignored, also for accented letters, but
    // accents count: "resume" does not find "Résumé".
    for (const auto& [text, names] : searches)
        EXPECT_EQ(entityNames(query.entities(text)), names) << text.toStdString();
    EXPECT_EQ(query.suggestedEntities(), all);
    EXPECT_TRUE(PromptQuery([] { return PromptEntities(); }).entities(QStringLiteral("a")).isEmpty());
}

} // namespace
