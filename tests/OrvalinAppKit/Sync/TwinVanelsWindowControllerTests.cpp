/*
 * Runs the controller against a real repository in a temporary store and checks which sets of
 * identical vanels it asks about, removes or remembers as kept. checkAndAsk puts a page of twins
 * into the ConflictModel and reports showing or hiding through two callbacks, which the fixture
 * only counts. Tests answer by calling the model's onRemoveTwins or onKeepTwins, so a check has to
 * come first. The signatures of kept sets go into the settings file, and a later check passes over
 * them.
 */
#include "OrvalinAppKit/Sync/TwinVanelsWindowController.h"

#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

class TwinVanelsWindowControllerTest : public ::testing::Test {
protected:
    TemporaryStore temporary;
    VanelRepository repository{temporary.store};
    QSettings defaults{temporary.folder.filePath(u"orvalin.conf"_qs), QSettings::IniFormat};
    ConflictModel questions;
    int shown = 0;
    int hidden = 0;
    int changed = 0;
    // Declared after everything its initialiser takes, so the repository, model and settings exist
    // before it and outlive it.
    TwinVanelsWindowController controller{repository, questions, [this] { ++shown; }, [this] { ++hidden; },
                                          defaults};

    void SetUp() override
    {
        controller.onChanged = [this] { ++changed; };
    }

    // `copies` identical vanels on the board; the ids, the first made first.
    std::vector<QUuid> copiesOf(const QString& name, int copies, const QUuid& boardID)
    {
        std::vector<QUuid> ids;
        for (int i = 0; i < copies; ++i) {
            Vanel vanel;
            vanel.id = QUuid::createUuid();
            vanel.boardID = boardID;
            vanel.name = name;
            vanel.templateText = u"Say it plainly."_qs;
            vanel.slot = 100 + i;
            // Each copy is made one second after the one before, so which copy came first is never
            // a tie.
            vanel.createdAt = vanel.updatedAt = QDateTime::fromSecsSinceEpoch(1767225600 + i, Qt::UTC);
            EXPECT_FALSE(repository.upsert(vanel, false));
            ids.push_back(vanel.id);
        }
        return ids;
    }
};

TEST_F(TwinVanelsWindowControllerTest, AsksAboutThreeCopiesAndRemovesTheExtras)
{
    const auto ids = copiesOf(u"Plainly"_qs, 3, repository.defaultBoard().id);
    controller.checkAndAsk();
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(questions.twins());
    ASSERT_EQ(questions.twins()->rows.size(), 1u);
    const auto& row = questions.twins()->rows[0];
    // The row carries the id of the first copy made, the one that stays after the removal below.
    EXPECT_EQ(row.id, ids[0]);
    EXPECT_EQ(row.name, u"Plainly"_qs);
    EXPECT_EQ(row.copies, 3);
    // With a single board there is nothing to tell apart, so the row names none.
    EXPECT_EQ(row.flower, std::nullopt);

    questions.onRemoveTwins();
    EXPECT_FALSE(repository.vanel(ids[0])->deletedAt);
    EXPECT_TRUE(repository.vanel(ids[1])->deletedAt);
    EXPECT_TRUE(repository.vanel(ids[2])->deletedAt);
    EXPECT_FALSE(questions.twins());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(changed, 1);
}

TEST_F(TwinVanelsWindowControllerTest, WithTwoBoardsEachRowNamesItsBoard)
{
    const Board writing = repository.createBoard(u"Writing"_qs);
    copiesOf(u"Plainly"_qs, 2, writing.id);
    controller.checkAndAsk();
    ASSERT_TRUE(questions.twins());
    EXPECT_EQ(questions.twins()->rows.at(0).flower, u"Writing"_qs);
}

TEST_F(TwinVanelsWindowControllerTest, KeptCopiesAreNotAskedAboutAgainAndTheWindowStaysForConflicts)
{
    copiesOf(u"Plainly"_qs, 2, repository.defaultBoard().id);
    controller.checkAndAsk();
    // An open conflict in the same model still needs the window, so answering the twins clears
    // their page without a hide.
    questions.setItems({ConflictModel::Item{QUuid::createUuid(), {}, {}, u"vanel"_qs}});
    questions.onKeepTwins();
    EXPECT_EQ(defaults.value(TwinVanelsWindowController::keptKey).toStringList().size(), 1);
    EXPECT_FALSE(questions.twins());
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(changed, 0);

    controller.checkAndAsk();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(questions.twins());
}

TEST_F(TwinVanelsWindowControllerTest, APageLeftFromBeforeGoesWhenEverySetIsKept)
{
    copiesOf(u"Plainly"_qs, 2, repository.defaultBoard().id);
    controller.checkAndAsk();
    // Marks the set as kept while its page is still up, without going through onKeepTwins. The
    // next check then has nothing to ask and must take the old page down itself.
    defaults.setValue(TwinVanelsWindowController::keptKey, QStringList{repository.twinVanels().at(0).signature()});

    controller.checkAndAsk();
    EXPECT_FALSE(questions.twins());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
}

} // namespace
