/*
 * Checks, with real files in temporary folders, that a login item is switched on and off by a
 * desktop entry file. The tests build an item from a program, its arguments and a folder, then
 * compare what isEnabled() says with what is on disk. They cover the plain round trip, quoting, an
 * entry hidden from outside, an entry under an earlier file name, and a folder that cannot be
 * created.
 */
#include "Platform/AutostartLoginItem.h"
#include "Platform/DesktopEntry.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(AutostartLoginItemTest, EnablingWritesAnEntryThatStartsTheProgramAndDisablingRemovesIt)
{
    TemporaryFolder config;
    // Nothing creates this subfolder beforehand, so enable() has to make it as well as the file.
    const QString folder = config.path() + QStringLiteral("/autostart");
    AutostartLoginItem item(QStringLiteral("/usr/bin/orvalin"), {}, folder);
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(item.disable()) << "nothing to remove is no failure";

    ASSERT_TRUE(item.enable());
    EXPECT_TRUE(item.isEnabled());
    EXPECT_EQ(item.path(), folder + QStringLiteral("/com.orvalin.Orvalin.desktop"));
    // Reading the entry back tests what a reader gets after unquoting, and leaves the exact bytes
    // free to change.
    const std::optional<DesktopEntry> entry = DesktopEntry::read(item.path());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->program, QStringLiteral("/usr/bin/orvalin"));
    EXPECT_TRUE(entry->arguments.isEmpty());

    ASSERT_TRUE(item.disable());
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(QFile::exists(item.path()));
}

TEST(AutostartLoginItemTest, ProgramPathsAndArgumentsSurviveTheEntrysQuoting)
{
    // Quotes, dollar signs, backticks and backslashes need escaping in an Exec line, and a percent
    // sign starts a field code there, so "100%" must not come back altered. The empty last
    // argument must still count: two arguments go in and two come out.
    const std::pair<QString, QStringList> rows[] = {
        {QStringLiteral("/opt/My Apps/orvalin"), {}},
        {QStringLiteral("/home/a\"b/$HOME/orvalin"), {QStringLiteral("--settings"), QStringLiteral("100%")}},
        {QStringLiteral("/home/back\\slash/`tick`/orvalin"), {QStringLiteral("a b"), QStringLiteral("")}},
    };
    for (const auto& [program, arguments] : rows) {
        TemporaryFolder config;
        AutostartLoginItem item(program, arguments, config.path());
        ASSERT_TRUE(item.enable());
        const std::optional<DesktopEntry> entry = DesktopEntry::read(item.path());
        ASSERT_TRUE(entry) << program.toStdString();
        EXPECT_EQ(entry->program, program);
        EXPECT_EQ(entry->arguments, arguments);
    }
}

TEST(AutostartLoginItemTest, AnEntryTheDesktopSwitchedOffCountsAsOff)
{
    TemporaryFolder config;
    AutostartLoginItem item(QStringLiteral("/usr/bin/orvalin"), {}, config.path());
    ASSERT_TRUE(item.enable());
    QFile file(item.path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The line joins whichever group ends the file, so this relies on the main group being last.
    file.write("Hidden=true\n");
    file.close();
    EXPECT_FALSE(item.isEnabled());
    // Enabling again has to undo the Hidden line, not stop because the file is already there.
    ASSERT_TRUE(item.enable());
    EXPECT_TRUE(item.isEnabled());
}

// An entry written by a version that named it after the program.
TEST(AutostartLoginItemTest, AnEarlierEntryKeepsWorkingUntilTheAppsOwnReplacesIt)
{
    struct Row {
        const char* earlier;
        bool enabled;
    };
    // The item's own file does not exist yet, so the first isEnabled() answer comes from the
    // earlier entry alone: on for the first row, off for the hidden one.
    const Row rows[] = {
        {"[Desktop Entry]\nType=Application\nExec=/usr/bin/orvalin\n", true},
        {"[Desktop Entry]\nType=Application\nExec=/usr/bin/orvalin\nHidden=true\n", false},
    };
    for (const Row& row : rows) {
        TemporaryFolder config;
        AutostartLoginItem item(QStringLiteral("/usr/bin/orvalin"), {}, config.path());
        QFile earlier(config.path() + QStringLiteral("/orvalin.desktop"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(row.earlier);
        earlier.close();
        EXPECT_EQ(item.isEnabled(), row.enabled) << row.earlier;

        ASSERT_TRUE(item.enable());
        EXPECT_TRUE(item.isEnabled());
        EXPECT_TRUE(QFile::exists(item.path()));
        EXPECT_FALSE(earlier.exists()) << "two entries would start the app twice";

        // Puts the earlier entry back beside the item's own, so that disable() has two files to
        // remove. In the hidden row a leftover would not turn isEnabled() true; only the check
        // that the file is gone would catch it.
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(row.earlier);
        earlier.close();
        ASSERT_TRUE(item.disable());
        EXPECT_FALSE(item.isEnabled());
        EXPECT_FALSE(earlier.exists());
        EXPECT_FALSE(QFile::exists(item.path()));
    }
}

TEST(AutostartLoginItemTest, AFolderThatCannotBeMadeIsAFailure)
{
    TemporaryFolder config;
    // A plain file stands where the folder should be, so making the folder fails whatever rights
    // the test runs with.
    QFile blocker(config.path() + QStringLiteral("/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AutostartLoginItem item(QStringLiteral("/usr/bin/orvalin"), {}, blocker.fileName());
    EXPECT_FALSE(item.enable());
    EXPECT_FALSE(item.isEnabled());
}

} // namespace
