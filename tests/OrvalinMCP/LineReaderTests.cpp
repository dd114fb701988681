/*
 * Writes each input to a temporary file, reads it back through a LineReader over a plain file
 * descriptor and compares the lines with the expected ones. A line is held as a pair of its bytes
 * and a flag that says it was too long, in which case the bytes are expected empty.
 */
#include "OrvalinMCP/LineReader.h"

#include "tests/Support/TemporaryFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The loop ends when next() gives no value, so empty input yields an empty list. An empty line
// still yields a pair and does not end the loop.
std::vector<std::pair<QByteArray, bool>> readAll(const QByteArray& input, qsizetype maximumLength)
{
    TemporaryFolder folder;
    folder.write(QStringLiteral("input"), input);
    const int descriptor = ::open(folder.filePath(QStringLiteral("input")).toLocal8Bit().constData(), O_RDONLY);
    EXPECT_GE(descriptor, 0);
    LineReader reader(descriptor, maximumLength);
    std::vector<std::pair<QByteArray, bool>> lines;
    while (const auto line = reader.next())
        lines.emplace_back(line->bytes, line->tooLong);
    ::close(descriptor);
    return lines;
}

TEST(LineReaderTest, SplitsAtLineFeedsAndBoundsEachLine)
{
    using Lines = std::vector<std::pair<QByteArray, bool>>;
    struct Case {
        const char* name;
        QByteArray input;
        Lines lines;
    };
    const Case cases[] = {
        {"nothing", "", {}},
        {"one line", "abc\n", {{"abc", false}}},
        {"last line without a line feed", "a\nb", {{"a", false}, {"b", false}}},
        {"carriage return before the line feed", "a\r\nb\r\r\n", {{"a", false}, {"b\r", false}}},
        {"a lone carriage return at the end stays", "a\r", {{"a\r", false}}},
        {"empty lines", "\n\n", {{"", false}, {"", false}}},
        {"exactly the bound", "12345678\nx\n", {{"12345678", false}, {"x", false}}},
        {"one past the bound", "123456789\nx\n", {{"", true}, {"x", false}}},
        {"the bound before a carriage return and line feed", "12345678\r\nx\n",
         {{"12345678", false}, {"x", false}}},
        {"one past the bound before a carriage return", "123456789\r\nx\n", {{"", true}, {"x", false}}},
        {"the bound and a carriage return at the end of input", "12345678\r", {{"", true}}},
        {"far past the bound, then more", QByteArray(200000, 'z') + "\nnext\n", {{"", true}, {"next", false}}},
        {"too long at the end of input", "ok\n" + QByteArray(100, 'z'), {{"ok", false}, {"", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a bound of 8, a carriage return directly before a line feed is not counted, so
        // 12345678 followed by both fits. At the end of input no line feed follows, the carriage
        // return is the ninth byte and the line is too long.
        EXPECT_EQ(readAll(c.input, 8), c.lines);
    }
}

TEST(LineReaderTest, KeepsLinesWholeAcrossReads)
{
    // The input is 170003 bytes long, and both lines must come back whole.
    const QByteArray first(100000, 'a');
    const QByteArray second(70000, 'b');
    EXPECT_EQ(readAll(first + '\n' + second + "\r\n", LineReader::defaultMaximumLength),
              (std::vector<std::pair<QByteArray, bool>>{{first, false}, {second, false}}));
}

} // namespace
