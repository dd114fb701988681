/*
 * Checks which installed desktop entry is picked as the handler of a link scheme. The fixture
 * points the XDG variables at four temporary folders; the tests fill these with application
 * entries and mimeapps lists, then ask XdgMimeApps::handler, which has to see the files as they
 * are at each call. DesktopLinkOpener is checked on top of the same folders, and a last test
 * leaves the fixture out to ask the computer's real system folders.
 */
#include "Platform/Linux/XdgMimeApps.h"

#include "Platform/DesktopLinkOpener.h"
#include "tests/Platform/ApplicationEntryFile.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QString cursorLinks = QStringLiteral("x-scheme-handler/cursor");

// Builds the text of a desktop entry whose command is the name in lower case: editor("Code") gives
// Name=Code and Exec=code %U. `extra` lands at the end of the same group and has to bring its own
// line ends.
QByteArray editor(const QByteArray& name, const QByteArray& extra = {})
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + name.toLower() + " %U\n" + extra;
}

// The user's and the system's configuration and applications folders, as
// the environment names them, on a GNOME desktop.
class XdgMimeAppsTest : public ::testing::Test {
protected:
    // The folders are declared below but exist by now, since members are made before the
    // constructor's body runs.
    XdgMimeAppsTest()
    {
        environment.set("XDG_CONFIG_HOME", config.path().toUtf8());
        environment.set("XDG_CONFIG_DIRS", systemConfig.path().toUtf8());
        environment.set("XDG_DATA_HOME", data.path().toUtf8());
        environment.set("XDG_DATA_DIRS", systemData.path().toUtf8());
        // A colon-separated list of desktop names. GNOME in it is what brings gnome-mimeapps.list
        // into play.
        environment.set("XDG_CURRENT_DESKTOP", QByteArray("ubuntu:GNOME"));
    }

    static void writeList(const TemporaryFolder& folder, const QString& name, const QByteArray& text)
    {
        folder.write(name, text);
    }

    EnvironmentOverride environment;
    TemporaryFolder config;
    TemporaryFolder systemConfig;
    TemporaryFolder data;
    TemporaryFolder systemData;
};

} // namespace

TEST_F(XdgMimeAppsTest, AnEditorThatListsTheSchemeOpensItsLinksUnlessTheUserRemovedIt)
{
    writeApplicationEntry(systemData.path(), QStringLiteral("browser.desktop"),
                          editor("Browser", "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n"));
    EXPECT_EQ(XdgMimeApps::handler(cursorLinks), std::nullopt) << "a browser takes no editor's links";

    writeApplicationEntry(systemData.path(), QStringLiteral("cursor.desktop"),
                          editor("Cursor", "MimeType=text/plain;x-scheme-handler/cursor;\n"));
    EXPECT_EQ(XdgMimeApps::handler(cursorLinks), QStringLiteral("cursor.desktop"));

    // The installed entry still lists the scheme; the removal in the user's list outweighs it.
    writeList(config, QStringLiteral("mimeapps.list"),
              "[Removed Associations]\nx-scheme-handler/cursor=cursor.desktop;\n");
    EXPECT_EQ(XdgMimeApps::handler(cursorLinks), std::nullopt);

    // A user's own copy of the entry that hides it uninstalls it.
    writeList(config, QStringLiteral("mimeapps.list"), "");
    // The user's data folder comes before the system's, so this entry stands in for the installed
    // one of the same name. The list was emptied first, so that the hidden entry alone decides the
    // answer.
    writeApplicationEntry(data.path(), QStringLiteral("cursor.desktop"), editor("Cursor", "Hidden=true\n"));
    EXPECT_EQ(XdgMimeApps::handler(cursorLinks), std::nullopt);
}

TEST_F(XdgMimeAppsTest, DefaultsAndAddedAssociationsNameOnlyInstalledEditorsTheDesktopsOwnListFirst)
{
    // Neither entry has a MimeType line, so a match can come from the lists alone.
    writeApplicationEntry(systemData.path(), QStringLiteral("code.desktop"), editor("Code"));
    writeApplicationEntry(systemData.path(), QStringLiteral("other.desktop"), editor("Other"));
    writeList(systemConfig, QStringLiteral("mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/cursor=gone.desktop;\n");
    EXPECT_EQ(XdgMimeApps::handler(cursorLinks), std::nullopt) << "a default that is not installed is none";

    // gone.desktop stands first but is not installed, so the search has to go on to other.desktop.
    writeList(config, QStringLiteral("mimeapps.list"),
              "[Added Associations]\nx-scheme-handler/cursor=gone.desktop;other.desktop;\n");
    EXPECT_EQ(XdgMimeApps::handler(cursorLinks), QStringLiteral("other.desktop"));

    // The added association to other.desktop is still in the user's folder, and loses to this
    // default although the default comes from the system's folder.
    writeList(systemConfig, QStringLiteral("gnome-mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/cursor=code.desktop\n");
    EXPECT_EQ(XdgMimeApps::handler(cursorLinks), QStringLiteral("code.desktop"))
        << "a default comes before any added association";

    // This replaces the added association, so now two defaults compete: other.desktop from the
    // user's folder and code.desktop from the system's.
    writeList(config, QStringLiteral("mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/cursor=other.desktop\n");
    EXPECT_EQ(XdgMimeApps::handler(cursorLinks), QStringLiteral("other.desktop")) << "the user's own list first";
}

TEST_F(XdgMimeAppsTest, TheLinkOpenerAsksForTheHandlerOfTheLinksScheme)
{
    DesktopLinkOpener links;
    const QUrl cursor(QStringLiteral("cursor://anysphere.cursor-deeplink/mcp/install?name=orvalin"));
    // Unlike the link above, this one has no slashes after its scheme; vscode must be found in it
    // all the same.
    const QUrl vsCode(QStringLiteral("vscode:mcp/install?%7B%7D"));
    EXPECT_FALSE(links.canOpen(cursor));
    EXPECT_FALSE(links.canOpen(vsCode));
    // Editors take their links in an entry of their own that menus do not show.
    writeApplicationEntry(systemData.path(), QStringLiteral("code-url-handler.desktop"),
                          editor("Code - URL Handler", "NoDisplay=true\nMimeType=x-scheme-handler/vscode;\n"));
    EXPECT_FALSE(links.canOpen(cursor));
    EXPECT_TRUE(links.canOpen(vsCode));
    // Without a scheme there is no handler type to ask for.
    EXPECT_FALSE(links.canOpen(QUrl(QStringLiteral("no scheme"))));
}

// This computer's own folders: Debian's Firefox takes web links, and no
// editor installed here takes Cursor's.
TEST(XdgMimeAppsSystemTest, DebiansBrowserTakesWebLinksAndNothingTakesAnEditorsLinks)
{
    EnvironmentOverride environment;
    TemporaryFolder home;
    // The user's folders point into an empty temporary one, so the settings of whoever runs the
    // tests cannot change the answer.
    environment.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    environment.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    // With these two unset, the standard's default system folders apply.
    environment.set("XDG_CONFIG_DIRS", std::nullopt);
    environment.set("XDG_DATA_DIRS", std::nullopt);
    EXPECT_EQ(XdgMimeApps::handler(QStringLiteral("x-scheme-handler/https")), QStringLiteral("firefox-esr.desktop"));
    EXPECT_EQ(XdgMimeApps::handler(cursorLinks), std::nullopt);
}
