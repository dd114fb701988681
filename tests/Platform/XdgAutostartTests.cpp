/*
 * Switches the start at login on and off and checks what that leaves on disk. One test takes a
 * program path from setEnabled into the desktop entry and back through DesktopEntry::read; the
 * other sets up entries, paths and folders that must leave the item off. A value returned by
 * setEnabled means it failed, std::nullopt that it worked.
 */
#include "Platform/DesktopEntry.h"
#include "Platform/Linux/XdgAutostart.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(XdgAutostartTest, AnEntryStartsThisVeryProgramWhateverItsPathHolds)
{
    const QString programs[] = {
        QStringLiteral("/usr/bin/orvalin"),
        QStringLiteral("/home/ann/my apps/orvalin"),
        QStringLiteral("/opt/odd \"quote\" $HOME `x` back\\slash/orvalin"),
    };
    for (const QString& program : programs) {
        TemporaryFolder folder;
        XdgAutostart item(program, folder.filePath(QStringLiteral("autostart")));
        EXPECT_FALSE(item.isEnabled());
        ASSERT_EQ(item.setEnabled(true), std::nullopt);
        EXPECT_TRUE(item.isEnabled());

        const auto entry = DesktopEntry::read(item.entryPath());
        ASSERT_TRUE(entry) << qPrintable(program);
        // The path must come back whole: a space in it may not split it into a program and an
        // argument.
        EXPECT_EQ(entry->program, program);
        EXPECT_TRUE(entry->arguments.isEmpty());

        ASSERT_EQ(item.setEnabled(false), std::nullopt);
        EXPECT_FALSE(item.isEnabled());
        // Switching off what is already off succeeds as well.
        EXPECT_EQ(item.setEnabled(false), std::nullopt);
    }
}

TEST(XdgAutostartTest, AnEntryTheUserHidOrThatCannotBeWrittenCountsAsOff)
{
    TemporaryFolder folder;
    XdgAutostart item(QStringLiteral("/usr/bin/orvalin"), folder.path());
    folder.write(QStringLiteral("orvalin.desktop"), "[Desktop Entry]\nType=Application\nExec=orvalin\nHidden=true\n");
    EXPECT_FALSE(item.isEnabled());

    // A line break would add a second Exec line to the entry, and %u is a field code in Exec.
    for (const QString& broken : {QStringLiteral("/usr/bin/orvalin\nExec=other"), QStringLiteral("/opt/100%u/orvalin")}) {
        XdgAutostart refused(broken, folder.filePath(QStringLiteral("refused")));
        EXPECT_TRUE(refused.setEnabled(true).has_value()) << qPrintable(broken);
        EXPECT_FALSE(refused.isEnabled());
    }

    // A plain file stands where the folder should be, so no entry can be made inside it.
    folder.write(QStringLiteral("file"), "not a folder");
    XdgAutostart unwritable(QStringLiteral("/usr/bin/orvalin"), folder.filePath(QStringLiteral("file")));
    EXPECT_TRUE(unwritable.setEnabled(true).has_value());
    EXPECT_FALSE(unwritable.isEnabled());
}

} // namespace
