/*
 * Checks a list of recent ids kept in QSettings, using an INI file in a temporary folder. Tests
 * either write the raw setting and load it, or record ids and compare both the loaded list and the
 * stored strings.
 */
#include "OrvalinServices/Execution/RecentStore.h"

#include "tests/Support/TemporaryFolder.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Pads n to twelve digits, so id(3) ends in 000000000003. The letters in the prefix make upper and
// lower case distinguishable.
QUuid id(int n)
{
    return QUuid::fromString(QStringLiteral("abcdef00-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

class RecentStoreTest : public ::testing::Test {
protected:
    // Declaration order matters: settings needs the folder's path, and store refers to settings.
    TemporaryFolder folder;
    QSettings settings{folder.filePath(QStringLiteral("orvalin.conf")), QSettings::IniFormat};
    RecentStore store{settings};
};

TEST_F(RecentStoreTest, LoadSkipsWhatIsNotAUuidAndKeepsTheOrder)
{
    settings.setValue(RecentStore::key, QStringList{id(3).toString(QUuid::WithoutBraces), QStringLiteral("not an id"),
                                                    QString(), id(1).toString(QUuid::WithoutBraces).toUpper()});
    EXPECT_EQ(store.load(), (std::vector<QUuid>{id(3), id(1)}));

    settings.remove(RecentStore::key);
    EXPECT_TRUE(store.load().empty());
}

TEST_F(RecentStoreTest, RecordMovesToTheFrontKeepsFiveAndStoresUpperCase)
{
    struct Case {
        const char* name;
        std::vector<int> recorded;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"newest first", {1, 2, 3}, {3, 2, 1}},
        {"a repeat moves without a duplicate", {1, 2, 3, 1}, {1, 3, 2}},
        {"a sixth drops the oldest", {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty list, since all of them share one store.
        settings.remove(RecentStore::key);
        for (const int n : c.recorded)
            store.record(id(n));
        std::vector<QUuid> expected;
        QStringList stored;
        for (const int n : c.expected) {
            expected.push_back(id(n));
            stored.append(id(n).toString(QUuid::WithoutBraces).toUpper());
        }
        EXPECT_EQ(store.load(), expected);
        // Writes pending changes to the file before a second QSettings object reads the key.
        settings.sync();
        EXPECT_EQ(QSettings(settings.fileName(), QSettings::IniFormat).value(RecentStore::key).toStringList(), stored);
    }
}

} // namespace
