/*
 * Checks how application ids and Exec lines are read, then starts real programs from desktop
 * entries. The first two tests feed tables of input straight to the parser. The others share a
 * fixture that points the XDG data variables at temporary folders, writes entries there and
 * launches them by id. A program that ran shows it by the file it creates.
 */
#include "Platform/DesktopEntry.h"
#include "Platform/DesktopWorkspace.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntryTest, OnlyAPlainIdNamesAnEntry)
{
    const std::pair<const char*, bool> cases[] = {
        {"org.gnome.TextEditor", true},
        {"firefox-esr.desktop", true},
        {"libreoffice+writer_1", true},
        {"", false},
        {"../applications/evil", false},
        {"/usr/share/applications/x.desktop", false},
        {"two words", false},
        {"app;rm -rf ~", false},
        {"$(reboot)", false},
        {"org..example", false},
        {".hidden", false},
        {"trailing.", false},
    };
    for (const auto& [id, plain] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(DesktopEntry::isPlainID(QString::fromUtf8(id)), plain);
    }
}

TEST(DesktopEntryTest, ReadsTheCommandLineAsArgumentsWithoutAShell)
{
    struct Case {
        const char* exec;
        std::optional<QStringList> expected;
    };
    const QString path = QStringLiteral("/usr/share/applications/org.example.Notes.desktop");
    // No files are passed, so a lone %U adds no argument, while --file=%f still leaves --file=
    // behind. %i turns into two arguments. Nullopt means the whole line is refused: an open quote,
    // an unknown code or a percent sign at the end.
    const Case cases[] = {
        {"gedit %U", QStringList{"gedit"}},
        {R"("/opt/My App/run" --new-window %u)", QStringList{"/opt/My App/run", "--new-window"}},
        {"notes --title=%c --entry=%k %i",
         QStringList{"notes", "--title=Notes", "--entry=" + path, "--icon", "notes-icon"}},
        {R"(sh -c "echo \"a b\" \$HOME; ls")", QStringList{"sh", "-c", R"(echo "a b" $HOME; ls)"}},
        {"meter 100%% --file=%f", QStringList{"meter", "100%", "--file="}},
        {"  spaced   out  ", QStringList{"spaced", "out"}},
        {R"(app "unterminated)", std::nullopt},
        {"app %z", std::nullopt},
        {"app 50%", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        EXPECT_EQ(DesktopEntry::commandLine(QString::fromUtf8(c.exec), QStringLiteral("Notes"),
                                            QStringLiteral("notes-icon"), path),
                  c.expected);
    }
}

class DesktopWorkspaceTest : public ::testing::Test {
protected:
    DesktopWorkspaceTest()
    {
        environment.set("XDG_DATA_HOME", dataHome.path().toUtf8());
        environment.set("XDG_DATA_DIRS", dataDirs.path().toUtf8());
        QDir(dataHome.path()).mkpath(QStringLiteral("applications"));
        QDir(dataDirs.path()).mkpath(QStringLiteral("applications"));
    }

    // A failed ASSERT_TRUE leaves only this helper, not the test that called it. The file is
    // flushed and closed as it goes out of scope, before a launch reads it.
    static void writeEntry(const TemporaryFolder& root, const QString& id, const QByteArray& body)
    {
        QFile file(root.filePath(QStringLiteral("applications/") + id + QStringLiteral(".desktop")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# An application for the test\n[Desktop Entry]\nType=Application\nName=Probe\n" + body);
    }

    // The callback writes to a local, so the answer has to come before launchApp returns. Without
    // one the result stays nullopt, which equals no Launch value and fails the comparison.
    std::optional<Workspace::Launch> launch(const QString& id)
    {
        std::optional<Workspace::Launch> result;
        workspace.launchApp(id, [&result](Workspace::Launch launched) { result = launched; });
        return result;
    }

    TemporaryFolder dataHome;
    TemporaryFolder dataDirs;
    TemporaryFolder output;
    EnvironmentOverride environment;
    DesktopWorkspace workspace;
};

TEST_F(DesktopWorkspaceTest, StartsTheAppOfADesktopEntryWithItsArguments)
{
    const QString marker = output.filePath(QStringLiteral("started by $(the entry); \"really\""));
    QByteArray quoted = marker.toUtf8();
    // An entry's value is unescaped twice, once as a string and once as a quoted argument, so $ is
    // written as \\$, read as \$ and then as $. Backslashes go first, or those added for the
    // quotes and dollars would be multiplied too.
    quoted.replace("\\", "\\\\\\\\").replace("\"", "\\\\\"").replace("$", "\\\\$");
    writeEntry(dataDirs, QStringLiteral("org.example.Probe"), "Exec=touch \"" + quoted + "\" %U\n");
    // The user's own entry of the same id wins over the system's.
    writeEntry(dataHome, QStringLiteral("org.example.Mine"), "Exec=touch \"" + quoted + "-mine\"\n");
    // This program creates no file, so choosing this entry by mistake lets the wait for the -mine
    // file run out.
    writeEntry(dataDirs, QStringLiteral("org.example.Mine"), "Exec=false\n");

    EXPECT_EQ(launch(QStringLiteral("org.example.Probe")), Workspace::Launch::started);
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(marker); }));
    EXPECT_EQ(launch(QStringLiteral("org.example.Mine.desktop")), Workspace::Launch::started);
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(marker + QStringLiteral("-mine")); }));
}

TEST_F(DesktopWorkspaceTest, SaysWhenAnAppIsMissingOrCannotStart)
{
    writeEntry(dataDirs, QStringLiteral("org.example.Gone"), "Exec=/nonexistent/program --flag\n");
    writeEntry(dataDirs, QStringLiteral("org.example.Unquoted"), "Exec=app \"open\n");
    // The second id would lead to the entry of Gone, which exists. Its answer is notInstalled and
    // not failed, so the id is refused before its path is followed.
    const std::pair<const char*, Workspace::Launch> cases[] = {
        {"org.example.Nowhere", Workspace::Launch::notInstalled},
        {"../applications/org.example.Gone", Workspace::Launch::notInstalled},
        {"org.example.Gone", Workspace::Launch::failed},
        {"org.example.Unquoted", Workspace::Launch::failed},
    };
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(launch(QString::fromUtf8(id)), expected);
    }
}

} // namespace
