#include "OrvalinCore/Support/BoundedRead.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Read through a descriptor of its own, told `size` as the caller would be.
std::optional<QByteArray> readThroughDescriptor(const QString& path, qint64 size, qint64 bound)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(file, 0);
    auto bytes = readUpTo(file, size, bound);
    ::close(file);
    return bytes;
}

} // namespace

TEST(BoundedReadTest, ReadsWholeUpToTheBoundAndOneByteBeyond)
{
    struct Case {
        qsizetype size;
        qint64 bound;
        qsizetype read;
    };
    // Beyond the bound one byte more is read, which is how a caller tells a
    // file that is too large; a larger bound than the file reads it whole.
    const Case cases[] = {
        {0, 16, 0}, {15, 16, 15}, {16, 16, 16}, {17, 16, 17}, {1000, 16, 17}, {200000, 150000, 150001},
    };
    const TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        QByteArray contents(c.size, 'x');
        for (qsizetype i = 0; i < contents.size(); ++i)
            contents[i] = static_cast<char>('a' + i % 26);
        folder.write(QStringLiteral("file"), contents);
        QFile file(folder.filePath(QStringLiteral("file")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto bytes = readUpTo(file, c.bound);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(*bytes, contents.left(c.read));
        // A file that grew or shrank after its size was asked reads the same.
        for (const qint64 toldSize : {qint64(c.size), qint64(c.size / 2), qint64(c.size * 2 + 1)}) {
            const auto read = readThroughDescriptor(file.fileName(), toldSize, c.bound);
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(*read, contents.left(c.read)) << toldSize;
        }
    }
}

TEST(BoundedReadTest, ReadsAFileLongerThanItsReportedSize)
{
    // The kernel reports no size for this file, as for one that grew after its
    // size was asked; what follows must still be read.
    QFile file(QStringLiteral("/proc/self/cmdline"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(file.size(), 0);
    const QByteArray program = QCoreApplication::arguments().front().toLocal8Bit();
    const auto bytes = readUpTo(file, 1 << 20);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->startsWith(program + '\0')) << bytes->left(200).toStdString();
    EXPECT_EQ(readThroughDescriptor(file.fileName(), 0, 1 << 20), bytes);
}
