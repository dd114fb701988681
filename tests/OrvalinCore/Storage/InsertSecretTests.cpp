/*
 * Checks the secret that insert links must carry: how it is made and stored in a file, read back,
 * put into a link and compared. make writes the file and read accepts it only in the exact form
 * make produces, so several tests pair the two on one folder. The rest plant wrong contents or
 * symbolic links there and expect a refusal, or a replacement that leaves the link's target alone.
 */
#include "OrvalinCore/Storage/InsertSecret.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/SequenceRandomSource.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

constexpr QFileDevice::Permissions ownerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

TEST(InsertSecretTest, EachStartMakesANewSecretOnlyTheUserCanRead)
{
    TemporaryFolder runtime;
    const QString folder = runtime.path() + QStringLiteral("/Orvalin");
    // The source counts up from 0x10, so the secret begins with the bytes 10, 11, 12 in
    // hexadecimal. Its 64 characters stand for 32 bytes.
    SequenceRandomSource random(0x10);
    const std::optional<QString> first = InsertSecret::make(folder, random);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 64);
    EXPECT_TRUE(first->startsWith(QStringLiteral("101112")));
    EXPECT_EQ(InsertSecret::read(folder), first);

    const QFileInfo file(folder + QStringLiteral("/insert-secret"));
    EXPECT_EQ(file.permissions() & ownerReadWrite, ownerReadWrite);
    // In Qt's permission flags the last two hexadecimal digits are group and others, so 0x0077
    // covers reading, writing and running for both.
    EXPECT_EQ(file.permissions() & 0x0077, 0) << "group and others get nothing";
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);

    // The same source goes on from where it stopped, so the second secret differs, and it must
    // take the place of the first in the file.
    const std::optional<QString> second = InsertSecret::make(folder, random);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(InsertSecret::read(folder), second);
}

TEST(InsertSecretTest, AFileThatHoldsNoSecretOfTheAppsIsNotOne)
{
    TemporaryFolder folder;
    EXPECT_FALSE(InsertSecret::read(folder.path())) << "missing";
    // Each row breaks one rule: nothing at all, too short, capital letters, one character short,
    // one too many, and a letter that is no hexadecimal digit.
    const QByteArray rows[] = {"", "abc", QByteArray(64, 'A'), QByteArray(63, 'a'), QByteArray(65, 'a'),
                               QByteArray(64, 'g')};
    for (const QByteArray& bytes : rows) {
        QFile file(folder.path() + QStringLiteral("/insert-secret"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_FALSE(InsertSecret::read(folder.path())) << bytes.toStdString();
    }
    EXPECT_FALSE(InsertSecret::read(QString()));
}

TEST(InsertSecretTest, TheInsertLinkCarriesTheSecretAndTheId)
{
    const QString secret = QString(64, u'c');
    const QUuid id = QUuid::fromString(QStringLiteral("017f29eb-6ef0-4094-8fd1-03b91b916f82"));
    const QUrl link = InsertSecret::insertLink(id, secret);
    // The secret travels in the query and the id in the fragment, in capitals and without braces.
    EXPECT_EQ(link.toString(), QStringLiteral("orvalin://insert?key=") + secret
                                   + QStringLiteral("#017F29EB-6EF0-4094-8FD1-03B91B916F82"));
    EXPECT_EQ(QUrlQuery(link).queryItemValue(InsertSecret::queryKey), secret);
}

TEST(InsertSecretTest, OnlyTheWholeSameSecretMatches)
{
    // The near misses matter most: the secret less its last character, with one more, and in
    // capitals must all fail, so neither a shared beginning nor a comparison that ignores case is
    // enough.
    const QString secret = QString(64, u'd');
    const std::pair<QString, bool> rows[] = {
        {secret, true}, {QString(64, u'e'), false}, {secret.left(63), false}, {secret + u'd', false},
        {QString(), false}, {secret.toUpper(), false},
    };
    for (const auto& [given, matches] : rows)
        EXPECT_EQ(InsertSecret::matches(secret, given), matches) << given.toStdString();
    EXPECT_FALSE(InsertSecret::matches(QString(), QString())) << "no secret, no match";
}

TEST(InsertSecretTest, APlantedLinkIsReplacedNeverWrittenThrough)
{
    TemporaryFolder runtime;
    TemporaryFolder elsewhere;
    const QString folder = runtime.path() + QStringLiteral("/Orvalin");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    // The target does not exist yet. Opening the link for writing would create it, which is what
    // the check for its absence below would catch.
    ASSERT_TRUE(QFile::link(target, folder + QStringLiteral("/insert-secret")));

    const std::optional<QString> secret = InsertSecret::make(folder);
    ASSERT_TRUE(secret);
    EXPECT_FALSE(QFileInfo::exists(target)) << "the secret went through the link";
    const QFileInfo file(folder + QStringLiteral("/insert-secret"));
    EXPECT_FALSE(file.isSymLink());
    EXPECT_EQ(file.permissions() & 0x0077, 0);
    EXPECT_EQ(InsertSecret::read(folder), secret);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("insert-secret")})
        << "no temporary file is left";

    // A folder that is itself a link is not the app's own.
    const QString linkedFolder = runtime.path() + QStringLiteral("/Linked");
    ASSERT_TRUE(QFile::link(elsewhere.path(), linkedFolder));
    EXPECT_FALSE(InsertSecret::make(linkedFolder));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST(InsertSecretTest, ASecretReachedThroughALinkIsNotRead)
{
    TemporaryFolder runtime;
    TemporaryFolder elsewhere;
    // The contents are a well-formed secret, so only the link can be the reason for the refusal.
    elsewhere.write(QStringLiteral("secret"), QByteArray(64, 'a'));
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("secret")), runtime.filePath(QStringLiteral("insert-secret"))));
    EXPECT_FALSE(InsertSecret::read(runtime.path()));
}

TEST(InsertSecretTest, TheFolderIsInTheUsersRuntimeFolder)
{
    TemporaryFolder runtime;
    // The XDG rules ask that a runtime folder be open to its owner alone, so the temporary one is
    // set up that way before the variable points to it.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EnvironmentOverride environment;
    environment.set("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    EXPECT_EQ(InsertSecret::folder(), runtime.path() + QStringLiteral("/Orvalin"));
}

} // namespace
