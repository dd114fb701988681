#include "OrvalinCore/Support/BoundedRead.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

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
}
