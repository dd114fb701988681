/*
 * Checks how installed applications are found and how their entry files are read. The fixture
 * points the XDG variables at temporary folders, the tests write entries into them, and a new
 * XdgApplications then lists them or looks them up by id. The parsing test needs no files: it
 * hands text and a locale straight to parseEntry.
 */
#include "Platform/Linux/XdgApplications.h"

#include "tests/Platform/ApplicationEntryFile.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The icon is the name in lower case, so "Calculator" gets "calculator". The extra lines come last
// and so still belong to the main group.
QByteArray entry(const QByteArray& name, const QByteArray& extra = {})
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nIcon=" + name.toLower() + "\nExec=x\n" + extra;
}

// A home folder and two system folders of applications, as the environment names them.
class XdgApplicationsTest : public ::testing::Test {
protected:
    // The folders already exist here, as members are built before the constructor's body runs. The
    // order in XDG_DATA_DIRS is the order of precedence: first goes before second.
    XdgApplicationsTest()
    {
        environment.set("XDG_DATA_HOME", home.path().toUtf8());
        environment.set("XDG_DATA_DIRS", (first.path() + u':' + second.path()).toUtf8());
    }

    // Makes a new XdgApplications at each call, so the list reflects the files written up to then.
    // Each item reads name=id.
    QStringList names() const
    {
        QStringList result;
        for (const DesktopApplication& application : XdgApplications().applications())
            result << application.name + u'=' + application.id;
        return result;
    }

    EnvironmentOverride environment;
    TemporaryFolder home;
    TemporaryFolder first;
    TemporaryFolder second;
};

} // namespace

TEST_F(XdgApplicationsTest, ListsApplicationsByNameWithTheEarlierFolderWinning)
{
    writeApplicationEntry(second.path(), QStringLiteral("editor.desktop"), entry("Old Editor"));
    // Same id as the entry in the second folder, so only this one may appear, although it was
    // written later.
    writeApplicationEntry(first.path(), QStringLiteral("editor.desktop"), entry("Editor"));
    // A subfolder becomes part of the id, with a dash for the slash: kde/konsole.desktop is
    // kde-konsole.desktop.
    writeApplicationEntry(first.path(), QStringLiteral("kde/konsole.desktop"), entry("Konsole"));
    writeApplicationEntry(second.path(), QStringLiteral("browser.desktop"), entry("Browser"));
    // NoDisplay keeps an entry out of the list, yet a lookup by its id still finds it.
    writeApplicationEntry(second.path(), QStringLiteral("helper.desktop"), entry("Helper", "NoDisplay=true\n"));
    writeApplicationEntry(second.path(), QStringLiteral("link.desktop"), "[Desktop Entry]\nType=Link\nName=Site\nURL=x\n");
    writeApplicationEntry(second.path(), QStringLiteral("notes.txt"), entry("Not an entry"));
    // Hidden in the home folder removes the application altogether: the visible browser entry in
    // the second folder must not show through, in the list or by id.
    writeApplicationEntry(home.path(), QStringLiteral("browser.desktop"), entry("Browser", "Hidden=true\n"));
    writeApplicationEntry(second.path(), QStringLiteral("calc.desktop"), entry("Calculator"));

    EXPECT_EQ(names(), (QStringList{QStringLiteral("Calculator=calc.desktop"), QStringLiteral("Editor=editor.desktop"),
                                    QStringLiteral("Konsole=kde-konsole.desktop")}));
    const XdgApplications applications;
    EXPECT_EQ(applications.application(QStringLiteral("editor.desktop"))->name, QStringLiteral("Editor"));
    EXPECT_EQ(applications.application(QStringLiteral("kde-konsole.desktop"))->name, QStringLiteral("Konsole"));
    EXPECT_EQ(applications.application(QStringLiteral("helper.desktop"))->name, QStringLiteral("Helper"));
    EXPECT_EQ(applications.application(QStringLiteral("calc.desktop"))->icon, QStringLiteral("calculator"));
    // None of these may be found: a hidden entry, a link, an id nobody has, a path in place of an
    // id, an id without its suffix, and an empty one.
    for (const QString& id : {QStringLiteral("browser.desktop"), QStringLiteral("link.desktop"),
                              QStringLiteral("missing.desktop"), QStringLiteral("../second/calc.desktop"),
                              QStringLiteral("calc"), QString()})
        EXPECT_FALSE(applications.application(id).has_value()) << id.toStdString();
}

TEST_F(XdgApplicationsTest, ReadsTheMainGroupItsLocalisedNameAndEscapes)
{
    struct Case {
        QByteArray text;
        QString locale;
        // Empty where parseEntry must refuse the text.
        std::optional<QString> name;
    };
    // The closest name wins: de_AT takes Name[de_AT], de_DE has none of its own and takes
    // Name[de], and fr_FR falls back to the plain Name. A Name in an action's group does not
    // count, even when that group comes first, and an entry without a Type or a Name is refused.
    const Case cases[] = {
        {"[Desktop Entry]\nType=Application\nName=Files\nName[de]=Dateien\nName[de_AT]=Dateien AT\n", "de_DE",
         QStringLiteral("Dateien")},
        {"[Desktop Entry]\nType=Application\nName=Files\nName[de]=Dateien\nName[de_AT]=Dateien AT\n", "de_AT",
         QStringLiteral("Dateien AT")},
        {"[Desktop Entry]\nType=Application\nName=Files\nName[de]=Dateien\n", "fr_FR", QStringLiteral("Files")},
        {"# comment\n[Desktop Entry]\r\nType = Application\r\nName=Two\\sWords\r\n", "en_US", QStringLiteral("Two Words")},
        {"[Desktop Action new]\nName=New Window\n[Desktop Entry]\nType=Application\nName=Main\n", "en_US",
         QStringLiteral("Main")},
        {"[Desktop Entry]\nName=No Type\n", "en_US", std::nullopt},
        {"[Desktop Entry]\nType=Application\n", "en_US", std::nullopt},
        {"\xff\xfe garbage", "en_US", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = XdgApplications::parseEntry(c.text, QStringLiteral("x.desktop"), c.locale);
        // Stops the test on a mismatch, so the expected name is only dereferenced below when there
        // is one.
        ASSERT_EQ(parsed.has_value(), c.name.has_value()) << c.text.toStdString();
        if (parsed) {
            EXPECT_EQ(parsed->application.name, *c.name);
        }
    }
}

TEST_F(XdgApplicationsTest, AnEntryTooLargeOrNotAFileIsSkipped)
{
    // The filler alone is as long as the limit, so the lines before it push the file over. Being
    // one long comment, it leaves the size as the only reason to skip the entry.
    writeApplicationEntry(first.path(), QStringLiteral("huge.desktop"),
               entry("Huge", QByteArray(XdgApplications::maximumEntrySize, '#')));
    // A folder whose name ends like an entry's.
    QDir().mkpath(first.path() + QStringLiteral("/applications/folder.desktop"));
    writeApplicationEntry(first.path(), QStringLiteral("fine.desktop"), entry("Fine"));
    // The good entry is still listed, so its bad neighbours are passed over without ending the
    // search.
    EXPECT_EQ(names(), QStringList{QStringLiteral("Fine=fine.desktop")});
}
