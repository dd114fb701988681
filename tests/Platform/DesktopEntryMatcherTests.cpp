/*
 * Checks how DesktopEntryMatcher ties a window, given as class, instance and process id, to the id
 * of a desktop entry. The fixture points XDG_DATA_HOME and XDG_DATA_DIRS at two temporary folders
 * and the tests fill them through writeEntry, so the entries installed on the machine play no
 * part. One test runs a table of windows against a single crowded set of entries, where several
 * could claim the same window; the others cover the window's process and entries that come and go
 * after the matcher was made. The expected ids are paths below the applications folder without
 * their suffix, with a slash turned into a dash.
 */
#include "Platform/Linux/DesktopEntryMatcher.h"

#include "tests/Platform/ApplicationEntryFile.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// An application entry with these keys besides its type and name.
void writeEntry(const QString& folder, const QString& relativePath, const QByteArray& keys)
{
    // baseName() stops at the first dot, so org.gnome.TextEditor.desktop gets Name=org and
    // kde4/kate.desktop gets Name=kate. The keys come last and bring their own line ends.
    writeApplicationEntry(folder, relativePath,
                          "[Desktop Entry]\nType=Application\nName=" + QFileInfo(relativePath).baseName().toUtf8()
                              + "\n" + keys);
}

// The user's applications folder and one system folder, as the environment names them.
class DesktopEntryMatcherTest : public ::testing::Test {
protected:
    // The variables have to be set before a test makes its matcher. Only the user's applications
    // folder is made here; the system one is left to the first entry written there.
    DesktopEntryMatcherTest()
    {
        environment.set("XDG_DATA_HOME", home.path().toUtf8());
        environment.set("XDG_DATA_DIRS", system.path().toUtf8());
        QDir().mkpath(home.path() + QStringLiteral("/applications"));
    }

    EnvironmentOverride environment;
    TemporaryFolder home;
    TemporaryFolder system;
};

} // namespace

TEST_F(DesktopEntryMatcherTest, FindsTheEntryAWindowBelongsTo)
{
    const QString& s = system.path();
    writeEntry(s, QStringLiteral("debian-xterm.desktop"), "Exec=xterm\nStartupWMClass=XTerm\n");
    writeEntry(s, QStringLiteral("debian-uxterm.desktop"), "Exec=uxterm\nStartupWMClass=UXTerm\n");
    writeEntry(s, QStringLiteral("org.gnome.TextEditor.desktop"), "Exec=gnome-text-editor %U\n");
    writeEntry(s, QStringLiteral("org.xfce.mousepad.desktop"), "Exec=mousepad %U\n");
    // A rival for the mousepad window: both entries run mousepad, so the program alone cannot
    // decide, and the last part of the id has to.
    writeEntry(s, QStringLiteral("org.xfce.mousepad-settings.desktop"), "Exec=mousepad --preferences\n");
    writeEntry(s, QStringLiteral("org.example.Notes.desktop"), "Exec=notes-app\n");
    writeEntry(s, QStringLiteral("Alacritty.desktop"), "Exec=alacritty\n");
    writeEntry(s, QStringLiteral("kde4/kate.desktop"), "Exec=kate -b %U\n");
    // The program stands behind an option with its own argument (-u OLD_THEME) and a variable; a
    // reader that took the first word would find env, and one that skipped only options would find
    // OLD_THEME.
    writeEntry(s, QStringLiteral("org.example.Env.desktop"),
               "Exec=env -u OLD_THEME GDK_BACKEND=x11 /opt/envapp/bin/envapp --new-window %F\n");
    writeEntry(s, QStringLiteral("org.example.Flat.desktop"),
               "Exec=/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=flat-bin "
               "--file-forwarding org.example.Flat @@u %U @@\n");
    writeEntry(s, QStringLiteral("org.example.Packed.desktop"),
               "Exec=flatpak run --branch=stable org.example.Packed\n");
    // Two ids claim the same class, one in each folder, so nothing but the order of the folders
    // separates them.
    writeEntry(s, QStringLiteral("org.example.Theirs.desktop"), "Exec=theirs\nStartupWMClass=Twin\n");
    writeEntry(home.path(), QStringLiteral("org.example.Mine.desktop"), "Exec=mine\nStartupWMClass=Twin\n");
    // The same relative path in both folders gives the same id. The user's copy, marked Hidden,
    // must remove the system one as well and not merely be skipped itself.
    writeEntry(s, QStringLiteral("org.example.Gone.desktop"), "Exec=gone\n");
    writeEntry(home.path(), QStringLiteral("org.example.Gone.desktop"), "Exec=gone\nHidden=true\n");
    // This entry has the stronger claim, by class and by program, but carries NoDisplay. The next
    // one matches by the last part of its id alone and must still win.
    writeEntry(s, QStringLiteral("a-helper.desktop"), "Exec=sharedwin\nStartupWMClass=Sharedwin\nNoDisplay=true\n");
    writeEntry(s, QStringLiteral("org.example.sharedwin.desktop"), "Exec=other\n");
    writeEntry(s, QStringLiteral("org.example.Helper.desktop"), "Exec=helper\nStartupWMClass=HelperWin\nNoDisplay=true\n");
    writeEntry(s, QStringLiteral("org.example.Shell.desktop"), "Exec=termprog\nTerminal=true\n");
    writeEntry(s, QStringLiteral("org.example.Blank.desktop"), "Exec=blank\nStartupWMClass=\n");

    struct Case {
        const char* name;
        const char* windowClass;
        const char* instance;
        std::optional<QString> expected;
    };
    // The second window sets two entries against each other: its class UXTerm is the
    // StartupWMClass of debian-uxterm, while its instance xterm is the program of debian-xterm.
    // The class has to win.
    const Case cases[] = {
        {"StartupWMClass names the class", "XTerm", "xterm", QStringLiteral("debian-xterm")},
        {"StartupWMClass wins over the program", "UXTerm", "xterm", QStringLiteral("debian-uxterm")},
        {"StartupWMClass names the instance", "Whatever", "XTerm", QStringLiteral("debian-xterm")},
        {"reverse-DNS id found by the program", "Gnome-text-editor", "gnome-text-editor",
         QStringLiteral("org.gnome.TextEditor")},
        {"last part of the id, another case", "Mousepad", "mousepad", QStringLiteral("org.xfce.mousepad")},
        {"last part of the id by the instance", "NotesWindow", "NOTES", QStringLiteral("org.example.Notes")},
        {"whole id, another case", "alacritty", "alacritty", QStringLiteral("Alacritty")},
        {"id of an entry in a sub-folder", "Kate", "kate", QStringLiteral("kde4-kate")},
        {"program after env's options and variables", "Envapp-window", "envapp", QStringLiteral("org.example.Env")},
        {"flatpak's --command", "Flatwin", "flat-bin", QStringLiteral("org.example.Flat")},
        {"flatpak's ref as the instance", "Packed", "org.example.Packed", QStringLiteral("org.example.Packed")},
        {"the user's folder first", "Twin", "twin", QStringLiteral("org.example.Mine")},
        {"a hidden entry hides its namesake", "Gone", "gone", std::nullopt},
        {"an entry menus leave out is passed over", "Sharedwin", "sharedwin",
         QStringLiteral("org.example.sharedwin")},
        {"only an entry menus leave out", "HelperWin", "helperwin", std::nullopt},
        {"a terminal program owns no window", "Termwin", "termprog", std::nullopt},
        {"an empty StartupWMClass claims nothing", "", "", std::nullopt},
        {"nothing claims the window", "Unknown", "unknown", std::nullopt},
    };
    const DesktopEntryMatcher matcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A process id of 0 leaves the decision to the two names.
        EXPECT_EQ(matcher.entryFor({QString::fromUtf8(c.windowClass), QString::fromUtf8(c.instance), 0}),
                  c.expected);
    }
}

TEST_F(DesktopEntryMatcherTest, FindsTheProgramOfTheWindowsProcess)
{
    // The entry names this test program's own file under /opt, where it need not be: the file name
    // is what has to match, not the path.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    writeEntry(system.path(), QStringLiteral("org.example.Tests.desktop"), "Exec=/opt/" + program.toUtf8() + " %U\n");
    const DesktopEntryMatcher matcher;
    const qint32 ownPid = static_cast<qint32>(QCoreApplication::applicationPid());

    EXPECT_EQ(matcher.entryFor({QStringLiteral("Window"), QStringLiteral("window"), ownPid}),
              QStringLiteral("org.example.Tests"));
    // The same names without the process find nothing, which shows that the answer above came
    // through the process id.
    EXPECT_EQ(matcher.entryFor({QStringLiteral("Window"), QStringLiteral("window"), 0}), std::nullopt);
    // Linux gives out no process id this high, so the lookup meets a process that does not exist
    // and must come back empty.
    EXPECT_TRUE(DesktopEntryMatcher::processProgramNames(999999999).isEmpty());
}

TEST_F(DesktopEntryMatcherTest, ReadsTheEntriesAgainWhenAFolderChanges)
{
    // Made while there are no entries, and kept for the whole test: each later answer depends on
    // this one object noticing the change by itself.
    const DesktopEntryMatcher matcher;
    const DesktopEntryMatcher::Window editor{QStringLiteral("Editor-window"), QStringLiteral("editor-bin"), 0};
    // The first question makes sure the matcher has already looked at the empty folders before
    // anything is added.
    EXPECT_EQ(matcher.entryFor(editor), std::nullopt);

    writeEntry(home.path(), QStringLiteral("org.example.Editor.desktop"), "Exec=editor-bin\n");
    EXPECT_EQ(matcher.entryFor(editor), QStringLiteral("org.example.Editor"));

    // StartupWMClass outranks the program match found above, even though that entry lies in the
    // user's folder. The file also arrives in a new sub-folder, which has to be noticed too.
    writeEntry(system.path(), QStringLiteral("vendor/editor.desktop"), "Exec=x\nStartupWMClass=Editor-window\n");
    EXPECT_EQ(matcher.entryFor(editor), QStringLiteral("vendor-editor"));

    // Removing a file touches the folder that directly holds it, here vendor, and not applications
    // above it. Watching the top folder alone would leave the old answer standing.
    ASSERT_TRUE(QFile::remove(system.path() + QStringLiteral("/applications/vendor/editor.desktop")));
    EXPECT_EQ(matcher.entryFor(editor), QStringLiteral("org.example.Editor"));
}
