/*
 * Drives a separate text field program over a line protocol: a command goes to its standard input,
 * and one line comes back on its standard output. Answers carry no identifier and are matched to
 * commands by order alone, so each command must take its own answer before the next is sent. The
 * constructor reads the greeting line first for the same reason. Texts, format names and clipboard
 * data travel as base64, which keeps spaces and line breaks in them from splitting a message. An
 * unexpected answer is recorded as a test failure, and the method still returns.
 */
#include "tests/Platform/TextFieldWindow.h"

#include "Platform/ClipboardFormats.h"
#include "tests/Platform/EventLoopWait.h"

#include <gtest/gtest.h>

TextFieldWindow::TextFieldWindow(Field field, Toolkit toolkit) : m_process(std::make_unique<QProcess>())
{
    // Only standard error is forwarded to the test's own, so standard output stays readable here
    // for the answers.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(toolkit == Toolkit::gtk ? QStringLiteral(ORVALIN_GTK_TEXT_FIELD_CLIENT)
                                             : QStringLiteral(ORVALIN_TEXT_FIELD_CLIENT),
                     field == Field::password ? QStringList{QStringLiteral("--password")} : QStringList{});
    const QByteArray ready = nextLine();
    // "ready 4321" gives 4321; on any other line the pid stays 0, which isReady() reports as
    // false.
    if (ready.startsWith("ready "))
        m_pid = ready.mid(6).toInt();
    else
        ADD_FAILURE() << "the text field did not become ready: " << ready.constData();
}

TextFieldWindow::~TextFieldWindow()
{
    // End of input is the program's cue to leave; it is killed only if it still runs two seconds
    // later.
    m_process->closeWriteChannel();
    if (!waitUntil([&] { return m_process->state() == QProcess::NotRunning; }, std::chrono::seconds(2)))
        m_process->kill();
    m_process->waitForFinished(2000);
}

QByteArray TextFieldWindow::nextLine()
{
    // Watching for the program's end as well spares a full wait after a crash; a timeout gives an
    // empty line, which matches no expected answer.
    if (!waitUntil([&] { return m_process->canReadLine() || m_process->state() == QProcess::NotRunning; }))
        return {};
    return m_process->readLine().trimmed();
}

QByteArray TextFieldWindow::request(const QByteArray& command)
{
    m_process->write(command + '\n');
    return nextLine();
}

QString TextFieldWindow::text()
{
    const QByteArray answer = request("text");
    EXPECT_TRUE(answer.startsWith("text")) << answer.constData();
    // An empty field may answer just "text", as the line was trimmed; mid(5) is then empty and so
    // is the result.
    return QString::fromUtf8(QByteArray::fromBase64(answer.mid(5)));
}

QString TextFieldWindow::settledText(const QString& expected)
{
    QString seen;
    // Each try is a whole request, and the last text seen is kept, so a timeout returns what the
    // field really held.
    waitUntil([&] { return (seen = text()) == expected; });
    return seen;
}

ClipboardItem TextFieldWindow::settledClipboard(const ClipboardItem& expected)
{
    ClipboardItem seen;
    waitUntil([&] { return (seen = clipboard()) == expected; });
    return seen;
}

ClipboardItem TextFieldWindow::clipboard()
{
    const QByteArray answer = request("clipboard");
    EXPECT_TRUE(answer.startsWith("clipboard")) << answer.constData();
    ClipboardItem formats;
    const QList<QByteArray> words = answer.split(' ');
    // Word 0 is the answer's name, so an empty clipboard gives no formats.
    for (qsizetype i = 1; i < words.size(); ++i) {
        // The first '=' ends the format name; if its base64 was padded, the leftover '=' signs
        // lead the data, where Qt's default decoding skips them.
        const qsizetype equals = words[i].indexOf('=');
        const QString format = QString::fromUtf8(QByteArray::fromBase64(words[i].left(equals)));
        if (!ClipboardFormats::isSelectionProtocolTarget(format))
            formats.emplace(format, QByteArray::fromBase64(words[i].mid(equals + 1)));
    }
    return formats;
}

void TextFieldWindow::ownClipboard(const ClipboardItem& formats)
{
    QByteArray command = "own";
    for (const auto& [format, data] : formats)
        command += ' ' + format.toUtf8().toBase64() + '=' + data.toBase64();
    EXPECT_EQ(request(command), QByteArray("owned"));
}

void TextFieldWindow::ownClipboardStalling(const ClipboardItem& formats, const ClipboardItem& stalled,
                                           std::chrono::milliseconds stall)
{
    QByteArray command = "own-stalling " + QByteArray::number(stall.count());
    // The stalled type goes last, where the program looks for it.
    for (const ClipboardItem& part : {formats, stalled})
        for (const auto& [format, data] : part)
            command += ' ' + format.toUtf8().toBase64() + '=' + data.toBase64();
    EXPECT_EQ(request(command), QByteArray("owned"));
}

void TextFieldWindow::clearClipboard()
{
    EXPECT_EQ(request("clear-clipboard"), QByteArray("cleared"));
}

void TextFieldWindow::select(const QString& text)
{
    EXPECT_EQ(request("select " + text.toUtf8().toBase64()), QByteArray("selected"));
}

void TextFieldWindow::select(const QString& text, int anchor, int cursor)
{
    // For "hi" with anchor 2 and cursor 0 this sends "select aGk= 2 0".
    const QByteArray command =
        "select " + text.toUtf8().toBase64() + ' ' + QByteArray::number(anchor) + ' ' + QByteArray::number(cursor);
    EXPECT_EQ(request(command), QByteArray("selected"));
}

void TextFieldWindow::hang(std::chrono::milliseconds duration)
{
    EXPECT_EQ(request("hang " + QByteArray::number(duration.count())), QByteArray("hanging"));
}

void TextFieldWindow::copyLate(std::chrono::milliseconds delay)
{
    EXPECT_EQ(request("copy-late " + QByteArray::number(delay.count())), QByteArray("copying-late"));
}

void TextFieldWindow::refuseInsertions()
{
    EXPECT_EQ(request("refuse-insertions"), QByteArray("refusing"));
}

void TextFieldWindow::grabKeyboard()
{
    EXPECT_EQ(request("grab"), QByteArray("grabbed"));
}

void TextFieldWindow::releaseKeyboard()
{
    EXPECT_EQ(request("ungrab"), QByteArray("ungrabbed"));
}

void TextFieldWindow::showFullScreen(bool fullScreen)
{
    const QByteArray command = fullScreen ? "full-screen" : "normal";
    // The program confirms by repeating the command's own word.
    EXPECT_EQ(request(command), command);
}
