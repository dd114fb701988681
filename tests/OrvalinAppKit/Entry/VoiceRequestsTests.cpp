#include "OrvalinAppKit/Entry/PromptQuery.h"
#include "OrvalinAppKit/Entry/VoiceRequests.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "tests/OrvalinAppKit/Lock/GatedStore.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

QStringList entityNames(const PromptEntities& entities)
{
    QStringList names;
    for (const PromptEntity& entity : entities)
        names.append(entity.name);
    return names;
}

// A default board emptied of its starters and filled with one of each kind.
struct VoiceRequestsTest : ::testing::Test, GatedStore {
    ManualScheduler scheduler;
    QStringList calls;
    VoiceRequests voice{repository, gate, scheduler,
                        VanelRunner{[this] { calls.append(QStringLiteral("snapshot")); },
                                    [this](const Vanel& vanel, auto) {
                                        calls.append(QStringLiteral("execute ") + vanel.name);
                                    }}};
    Vanel group, member, hidden, workflow, elsewhere, later, copy;

    void SetUp() override
    {
        for (const Vanel& starter : repository.allVanelsIn(repository.defaultBoard().id))
            repository.deleteVanel(starter.id);
        later = storeVanel(repository, {QStringLiteral("Later"), ActionType::replaceSelection, 5});
        group = storeVanel(repository, {QStringLiteral("Group"), ActionType::group, 1});
        member = storeVanel(repository, {QStringLiteral("In the Group"), ActionType::insertTemplate, 0, true,
                                         std::nullopt, group.id});
        copy = storeVanel(repository, {QStringLiteral("Copy It"), ActionType::copyToClipboard, 0});
        hidden = storeVanel(repository, {QStringLiteral("Hidden"), ActionType::insertTemplate, 2, false});
        workflow = storeVanel(repository, {QStringLiteral("Workflow"), ActionType::chain, 3});
        elsewhere = storeVanel(repository, {QStringLiteral("Elsewhere"), ActionType::insertTemplate, 4, true,
                                            repository.createBoard(QStringLiteral("Other")).id});
    }
    static QString idText(const Vanel& vanel) { return vanel.id.toString(QUuid::WithoutBraces).toUpper(); }
};

TEST_F(VoiceRequestsTest, TheListOffersTextVanelsOfTheDefaultBoardInOutlineOrder)
{
    const PromptEntities listed = voice.voicePrompts();
    EXPECT_EQ(entityNames(listed), (QStringList{QStringLiteral("Copy It"), QStringLiteral("In the Group"),
                                            QStringLiteral("Later")}));
    EXPECT_EQ(listed.front().id, idText(copy));
}

TEST_F(VoiceRequestsTest, AListedPromptRunsAfterThePauseIntoWhateverIsInFrontThen)
{
    EXPECT_EQ(voice.voiceInsert(idText(member)), VoiceRequests::VoiceOutcome::inserted);
    EXPECT_TRUE(calls.isEmpty()) << "answered before the run";
    scheduler.advance(699ms);
    EXPECT_TRUE(calls.isEmpty());
    scheduler.advance(1ms);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("snapshot"), QStringLiteral("execute In the Group")}));

    calls.clear();
    EXPECT_EQ(voice.voiceInsert(idText(later).toLower()), VoiceRequests::VoiceOutcome::inserted);
    scheduler.runAll();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("snapshot"), QStringLiteral("execute Later")}));
}

TEST_F(VoiceRequestsTest, OnlyWhatTheListOffersEverRuns)
{
    const QString rows[] = {idText(hidden), idText(workflow), idText(group), idText(elsewhere),
                            QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("Later"), QString(),
                            u'{' + idText(later) + u'}'};
    for (const QString& id : rows)
        EXPECT_EQ(voice.voiceInsert(id), VoiceRequests::VoiceOutcome::missing) << id.toStdString();
    scheduler.runAll();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(VoiceRequests::missingDialog(), QStringLiteral("Open Orvalin and pick a prompt."));
}

TEST_F(VoiceRequestsTest, AVoiceRunPassesTheAppLock)
{
    lockEverything(repository);

    EXPECT_EQ(voice.voiceInsert(idText(copy)), VoiceRequests::VoiceOutcome::inserted);
    scheduler.runAll();
    EXPECT_TRUE(calls.isEmpty());
    ASSERT_TRUE(check.finish(OwnerCheck::Outcome::failed));
    scheduler.runAll();
    EXPECT_TRUE(calls.isEmpty());

    voice.voiceInsert(idText(copy));
    ASSERT_TRUE(check.finish(OwnerCheck::Outcome::passed));
    scheduler.runAll();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("snapshot"), QStringLiteral("execute Copy It")}));
}

TEST(PromptQueryTest, FindsByIdInListOrderAndByNameIgnoringCase)
{
    const PromptEntities all{{QStringLiteral("A1"), QStringLiteral("Fix Grammar")},
                             {QStringLiteral("B2"), QStringLiteral("Résumé")},
                             {QStringLiteral("C3"), QStringLiteral("grammar check")}};
    const PromptQuery query([&] { return all; });

    EXPECT_EQ(entityNames(query.entities(QStringList{QStringLiteral("C3"), QStringLiteral("A1"), QStringLiteral("C3"),
                                                 QStringLiteral("a1"), QStringLiteral("Z9")})),
              (QStringList{QStringLiteral("Fix Grammar"), QStringLiteral("grammar check")}));
    const std::pair<QString, QStringList> searches[] = {
        {QStringLiteral("GRAMMAR"), {QStringLiteral("Fix Grammar"), QStringLiteral("grammar check")}},
        {QStringLiteral("résumé"), {QStringLiteral("Résumé")}},
        {QStringLiteral("resume"), {}},
        {QString(), {}},
    };
    for (const auto& [text, names] : searches)
        EXPECT_EQ(entityNames(query.entities(text)), names) << text.toStdString();
    EXPECT_EQ(query.suggestedEntities(), all);
    EXPECT_TRUE(PromptQuery([] { return PromptEntities(); }).entities(QStringLiteral("a")).isEmpty());
}

} // namespace
