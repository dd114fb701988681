/*
 * Checks how crash records become reports, first from text given to parse and then from the file
 * at reportPath. The file tests share that one path, so each puts it into a known state before it
 * expects a record. The last two let a child process crash with the handlers installed, then take
 * the record it left from the parent. The handlers are installed only in those children, so the
 * test process keeps its own.
 */
#include "OrvalinServices/Reports/CrashReporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

const QDateTime at = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);

struct Case {
    const char* text;
    const char* summary;
    // No value means the record had no frames, which the comparison keeps apart from an empty
    // list.
    std::optional<std::vector<QString>> stack;
};

TEST(CrashReporterTest, ReadsSignalExceptionAndOtherRecords)
{
    // Spaces around the number are accepted, but a carriage return or a letter makes it signal 0.
    // Blank lines are dropped from the stack, a missing last newline changes nothing, and a first
    // line that is neither signal nor exception counts as a frame.
    const Case cases[] = {
        {"signal 11\nframe one\nframe two\nframe three\n", "Orvalin quit unexpectedly (SIGSEGV).",
         std::vector<QString>{"frame one", "frame two", "frame three"}},
        {"signal 9\n", "Orvalin quit unexpectedly (signal 9).", std::nullopt},
        {"signal   6 \n", "Orvalin quit unexpectedly (SIGABRT).", std::nullopt},
        {"signal 6\r\n", "Orvalin quit unexpectedly (signal 0).", std::nullopt},
        {"signal x\n", "Orvalin quit unexpectedly (signal 0).", std::nullopt},
        {"exception std::runtime_error\nreason disk full\n",
         "Orvalin quit unexpectedly (std::runtime_error: disk full).", std::nullopt},
        {"exception std::bad_alloc\n", "Orvalin quit unexpectedly (std::bad_alloc: no reason given).", std::nullopt},
        {"word\n\nanother\n", "Orvalin quit unexpectedly.", std::vector<QString>{"word", "another"}},
        {"word\n\nanother", "Orvalin quit unexpectedly.", std::vector<QString>{"word", "another"}},
    };
    for (const Case& c : cases) {
        const auto report = CrashReporter::parse(QString::fromUtf8(c.text), at);
        ASSERT_TRUE(report) << c.text;
        EXPECT_EQ(report->summary, QString::fromUtf8(c.summary)) << c.text;
        EXPECT_EQ(report->stack, c.stack) << c.text;
        EXPECT_EQ(report->occurredAt, at);
    }
    // A blank first line voids the whole record, even with a good signal line after it.
    EXPECT_EQ(CrashReporter::parse(QStringLiteral("\nsignal 11\n"), at), std::nullopt);
}

TEST(CrashReporterTest, TakesTheRecordOnceAndLeavesAnEmptyFileAlone)
{
    const QString path = CrashReporter::reportPath();
    QDir().mkpath(QFileInfo(path).path());
    // Truncating keeps the tail of a longer earlier record out of the new one. The file closes
    // when the lambda returns, so the bytes are on disk before the next take.
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };

    EXPECT_EQ(CrashReporter::takeCrashReport("linux", "1.0", "7", "Debian, x86_64"), std::nullopt);

    write("");
    EXPECT_EQ(CrashReporter::takeCrashReport("linux", "1.0", "7", "Debian, x86_64"), std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(path));

    write("signal 11\nframe\n");
    // Read before the take, which removes the file: the report's time is the file's last
    // modification.
    const QDateTime written = QFileInfo(path).lastModified();
    const auto report = CrashReporter::takeCrashReport("linux", "1.0", "7", "Debian, x86_64");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->platform, QStringLiteral("linux"));
    EXPECT_EQ(report->appVersion, QStringLiteral("1.0"));
    EXPECT_EQ(report->build, QStringLiteral("7"));
    EXPECT_EQ(report->system, QStringLiteral("Debian, x86_64"));
    EXPECT_EQ(report->occurredAt, written);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(CrashReporter::takeCrashReport("linux", "1.0", "7", "Debian, x86_64"), std::nullopt);

    // Text that reads but makes no report is still removed, unlike the empty file above.
    write("\nsignal 11\n");
    EXPECT_EQ(CrashReporter::takeCrashReport("linux", "1.0", "7", "Debian, x86_64"), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(path));

    write("signal 11\nframe \xff\xfe in a broken library\n");
    EXPECT_EQ(CrashReporter::takeCrashReport("linux", "1.0", "7", "Debian, x86_64"), std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(path)) << "a file that is not UTF-8 stays for a look";

    // Replaces the unreadable file that the step before left in place.
    write("signal 11\nframe in Ørvalin\n");
    const auto named = CrashReporter::takeCrashReport("linux", "1.0", "7", "Debian, x86_64");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->stack, std::vector<QString>{QStringLiteral("frame in Ørvalin")});
}

TEST(CrashReporterTest, AFatalSignalLeavesARecordAndStillEndsTheProcess)
{
    const QString path = CrashReporter::reportPath();
    // With the old file gone, a record found below can only come from the child.
    QFile::remove(path);
    // The child must die of the signal itself: a handler that wrote the record and then exited
    // normally would fail here.
    EXPECT_EXIT(
        {
            CrashReporter::install();
            std::raise(SIGABRT);
        },
        ::testing::KilledBySignal(SIGABRT), "");
    const auto report = CrashReporter::takeCrashReport("linux", "1.0", "7", "Debian, x86_64");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->summary, QStringLiteral("Orvalin quit unexpectedly (SIGABRT)."));
    EXPECT_TRUE(report->stack.has_value());
}

// The runtime ends the process with an abort after an uncaught exception;
// that abort must not write over the exception's record.
TEST(CrashReporterTest, AnUncaughtExceptionKeepsItsTypeAndMessage)
{
    // The thrown int has no message, so its reason reads "none", while parse says "no reason
    // given" when the reason line is absent.
    const struct {
        std::function<void()> thrower;
        const char* summary;
    } cases[] = {
        {[] { throw std::runtime_error("disk full"); }, "Orvalin quit unexpectedly (std::runtime_error: disk full)."},
        {[] { throw 42; }, "Orvalin quit unexpectedly (int: none)."},
    };
    const QString path = CrashReporter::reportPath();
    for (const auto& c : cases) {
        QFile::remove(path);
        EXPECT_EXIT(
            {
                CrashReporter::install();
                // Nothing on another thread catches it.
                std::thread(c.thrower).join();
            },
            ::testing::KilledBySignal(SIGABRT), "");
        const auto report = CrashReporter::takeCrashReport("linux", "1.0", "7", "Debian, x86_64");
        ASSERT_TRUE(report) << c.summary;
        EXPECT_EQ(report->summary, QString::fromUtf8(c.summary));
        // If the abort that follows had replaced the record, the summary would name SIGABRT.
        EXPECT_EQ(report->stack, std::nullopt);
    }
}

} // namespace
