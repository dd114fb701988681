/*
 * Drives FolderKeyValueStore on temporary folders and checks it from two sides: what its methods
 * answer, and which files lie in the folder. A file holds its key, a newline and then the value's
 * bytes, and the tests write such files by hand to imitate strays. A failed write shows up in the
 * next flush, so the tests that expect failure call set first and flush after it.
 */
#include "Platform/FolderKeyValueStore.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString recordKey = QStringLiteral("vanel.record.42977694-ED98-45E5-8751-F31F0FF99D90");

TEST(FolderKeyValueStoreTest, KeepsEachValueInItsOwnPrivateFile)
{
    const TemporaryFolder folder;
    FolderKeyValueStore store(folder.path());
    // The length is given because the value has a NUL inside: nine characters of JSON, a newline,
    // the NUL and 0xff make 12 bytes. The newline in the value also shows that only the first one
    // in the file ends the key.
    store.set(QByteArray("{\"seq\":1}\n\x00\xff", 12), recordKey);
    store.set(QByteArray("3"), QStringLiteral("vanel.sequence"));
    EXPECT_TRUE(store.flush());

    EXPECT_EQ(folder.read(recordKey), recordKey.toLatin1() + '\n' + QByteArray("{\"seq\":1}\n\x00\xff", 12));
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions asUser = QFileDevice::ReadUser | QFileDevice::WriteUser;
    // On Unix Qt reports the current user's access in the User bits beside the Owner bits. With
    // those masked off, a bit for group or others would break the equality.
    EXPECT_EQ(QFile::permissions(folder.filePath(recordKey)) & ~asUser, owner);

    // Another computer's store on the same folder.
    const FolderKeyValueStore other(folder.path());
    EXPECT_EQ(other.data(recordKey), QByteArray("{\"seq\":1}\n\x00\xff", 12));
    EXPECT_EQ(other.data(QStringLiteral("vanel.sequence")), QByteArray("3"));
    QStringList keys = other.keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{recordKey, u"vanel.sequence"_qs}));

    store.set(std::nullopt, recordKey);
    // The second store has already read this value, so it must look at the folder again to see the
    // removal.
    EXPECT_EQ(other.data(recordKey), std::nullopt);
    EXPECT_FALSE(folder.exists(recordKey));
    EXPECT_EQ(other.keys(), QStringList{u"vanel.sequence"_qs});
}

TEST(FolderKeyValueStoreTest, AnyKeyMakesAPlainFileName)
{
    const TemporaryFolder folder;
    FolderKeyValueStore store(folder.path());
    const QString keys[] = {u"."_qs, u".."_qs, u"../outside"_qs, u"a/b"_qs, u".hidden"_qs,
                            u"caf\u00e9 \u2603"_qs, u"50%"_qs};
    for (const QString& key : keys) {
        store.set(key.toUtf8(), key);
        EXPECT_EQ(store.data(key), key.toUtf8()) << key.toStdString();
        const QString name = FolderKeyValueStore::fileName(key);
        // A slash would lead out of the folder or into a subfolder, and a leading dot would hide
        // the file or make it "." or "..".
        EXPECT_FALSE(name.contains(u'/') || name.startsWith(u'.')) << name.toStdString();
    }
    EXPECT_TRUE(store.flush());
    QStringList found = store.keys();
    found.sort();
    QStringList expected(std::begin(keys), std::end(keys));
    expected.sort();
    EXPECT_EQ(found, expected);
    EXPECT_FALSE(QFile::exists(folder.path() + u"/../outside"_qs));
}

TEST(FolderKeyValueStoreTest, CopiesASyncToolLeavesBesideAFileAreNotKeys)
{
    const TemporaryFolder folder;
    FolderKeyValueStore store(folder.path());
    store.set(QByteArray("new"), recordKey);
    // The copies carry a valid first line for recordKey under another file name, so the key line
    // alone must not make a file count. The "no header" file is the reverse case.
    const QByteArray stale = recordKey.toLatin1() + "\nold";
    folder.write(recordKey + u".sync-conflict-20260101-120000-ABCDEFG"_qs, stale);
    folder.write(recordKey + u" (conflicted copy)"_qs, stale);
    folder.write(u"vanel.sequence"_qs, "no header");
    EXPECT_EQ(store.keys(), QStringList{recordKey});
    EXPECT_EQ(store.data(u"vanel.sequence"_qs), std::nullopt);
    EXPECT_EQ(store.data(recordKey + u".sync-conflict-20260101-120000-ABCDEFG"_qs), std::nullopt);
}

TEST(FolderKeyValueStoreTest, AValueOverItsBoundIsNotRead)
{
    const TemporaryFolder folder;
    FolderKeyValueStore store(folder.path());
    store.set(QByteArray(FolderKeyValueStore::maximumValueSize, 'x'), u"at"_qs);
    store.set(QByteArray(FolderKeyValueStore::maximumValueSize + 1, 'x'), u"over"_qs);
    // The bound is inclusive and counts the value alone, without the key line before it.
    EXPECT_EQ(store.data(u"at"_qs)->size(), FolderKeyValueStore::maximumValueSize);
    EXPECT_EQ(store.data(u"over"_qs), std::nullopt);
}

TEST(FolderKeyValueStoreTest, IsAvailableOnlyOverAWritableFolderAndReportsFailedWrites)
{
    const TemporaryFolder folder;
    EXPECT_TRUE(FolderKeyValueStore(folder.path()).isAvailable());
    EXPECT_TRUE(FolderKeyValueStore(QString()).hasEntitlement());

    // Braces, because parentheses around QString() would declare a function.
    FolderKeyValueStore none{QString()};
    EXPECT_FALSE(none.isAvailable());
    none.set(QByteArray("1"), u"k"_qs);
    EXPECT_FALSE(none.flush());
    EXPECT_TRUE(none.keys().isEmpty());

    FolderKeyValueStore gone(folder.filePath(u"missing"_qs));
    EXPECT_FALSE(gone.isAvailable());
    gone.set(QByteArray("1"), u"k"_qs);
    EXPECT_FALSE(gone.flush());
    // A failure is reported once.
    EXPECT_TRUE(gone.flush());

    FolderKeyValueStore store(folder.path());
    // One character past the 255 bytes that common Linux file systems allow in a name, so the
    // write fails although the folder is writable.
    store.set(QByteArray("1"), QString(256, u'k'));
    EXPECT_FALSE(store.flush());
}

} // namespace
