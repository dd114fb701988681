/*
 * Checks a key and value store kept in one JSON file named after the app group. Values go in
 * through setData and come back through data, and the tests look at the file itself where the
 * calls alone cannot show what happened to it. Most tests work in a temporary folder of their own;
 * the first asks open for the real location and only looks at the path.
 */
#include "OrvalinCore/Storage/FileSharedDefaults.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Read when used: the group's name is itself a static of another file.
QString suiteName()
{
    return JSONFileStore::appGroup;
}

// The order of the members matters: defaults is built from folder.path(), so folder has to be
// declared, and thus built, first.
struct DefaultsInFolder {
    TemporaryFolder folder;
    FileSharedDefaults defaults{JSONFileStore(folder.path()), suiteName()};
    QString fileName() const { return suiteName() + QStringLiteral(".json"); }
};

TEST(FileSharedDefaultsTest, OpensOnlyTheAppGroupUnderTheConfigurationFolder)
{
    EXPECT_FALSE(FileSharedDefaults::open(QStringLiteral("some.other.group")));
    const auto defaults = FileSharedDefaults::open(suiteName());
    ASSERT_TRUE(defaults);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(defaults->filePath(), QDir(config).filePath(QStringLiteral("Orvalin/") + suiteName() + QStringLiteral(".json")));
}

TEST(FileSharedDefaultsTest, BytesWrittenAreReadBackAndReplacedWholeInAPrivateFile)
{
    DefaultsInFolder shared;
    EXPECT_FALSE(shared.defaults.data(QStringLiteral("k")));

    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end. The eight bytes also include one that is not valid UTF-8, quotes and a line feed,
    // none of which may be changed by the JSON around them.
    const QByteArray binary("\x00\xff{\"a\"}\n", 8);
    ASSERT_TRUE(shared.defaults.setData(QStringLiteral("k"), binary));
    ASSERT_TRUE(shared.defaults.setData(QStringLiteral("other"), "two"));
    EXPECT_EQ(shared.defaults.data(QStringLiteral("k")), binary);
    ASSERT_TRUE(shared.defaults.setData(QStringLiteral("k"), "three"));
    EXPECT_EQ(shared.defaults.data(QStringLiteral("k")), QByteArray("three"));
    EXPECT_EQ(shared.defaults.data(QStringLiteral("other")), QByteArray("two"));

    // A second reader over the same file, as the other program would be.
    const FileSharedDefaults reader(JSONFileStore(shared.folder.path()), suiteName());
    EXPECT_EQ(reader.data(QStringLiteral("k")), QByteArray("three"));
    EXPECT_EQ(QFile::permissions(shared.defaults.filePath())
                  & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                     | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST(FileSharedDefaultsTest, ValuesOfAnotherFormReadAsNoBytesAndSurviveAWrite)
{
    DefaultsInFolder shared;
    // Only k has the form of a stored value, an object whose data is base64: aGk= decodes to "hi".
    // The others are a string, a number and an object whose data does not decode.
    shared.folder.write(shared.fileName(),
                        R"({"text":"plain","number":3,"broken":{"data":"not base64!"},"k":{"data":"aGk="}})");
    EXPECT_FALSE(shared.defaults.data(QStringLiteral("text")));
    EXPECT_FALSE(shared.defaults.data(QStringLiteral("number")));
    EXPECT_FALSE(shared.defaults.data(QStringLiteral("broken")));
    EXPECT_EQ(shared.defaults.data(QStringLiteral("k")), QByteArray("hi"));

    ASSERT_TRUE(shared.defaults.setData(QStringLiteral("k"), "new"));
    const QByteArray written = shared.folder.read(shared.fileName());
    // The space after the colon was not in the text written above, so the file was formatted anew
    // and the foreign values were carried over into it.
    EXPECT_TRUE(written.contains("\"text\": \"plain\"")) << written.constData();
    EXPECT_TRUE(written.contains("\"number\": 3")) << written.constData();
}

TEST(FileSharedDefaultsTest, AnUnreadableFileIsKeptAsideBeforeItIsReplaced)
{
    DefaultsInFolder shared;
    shared.folder.write(shared.fileName(), "{not json");
    EXPECT_FALSE(shared.defaults.data(QStringLiteral("k")));

    ASSERT_TRUE(shared.defaults.setData(QStringLiteral("k"), "fresh"));
    EXPECT_EQ(shared.defaults.data(QStringLiteral("k")), QByteArray("fresh"));
    const QStringList aside = QDir(shared.folder.path())
                                  .entryList({suiteName() + QStringLiteral(".unreadable-*")}, QDir::Files);
    // Exactly one copy, holding the broken bytes unchanged, so nothing is lost when the new file
    // takes the name.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(shared.folder.read(aside.first()), QByteArray("{not json"));
}

} // namespace
