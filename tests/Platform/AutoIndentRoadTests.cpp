#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/ProgramOutput.h"
#include "tests/Platform/X11TextDesk.h"
#include "tests/Platform/Xdotool.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// An editor of Debian's that indents a new line like the one before when
// Return is pressed, as it comes: settings of its own, with their defaults.
struct AutoIndentingEditor {
    const char* command;
    QStringList arguments;
    const char* windowClass;
};

std::string editorName(const ::testing::TestParamInfo<AutoIndentingEditor>& editor)
{
    return editor.param.command;
}

// The editor on an empty file of the test's own, in front.
class AutoIndentRoadTest : public ::testing::TestWithParam<AutoIndentingEditor> {
protected:
    void SetUp() override
    {
        const AutoIndentingEditor& editor = GetParam();
        if (QStandardPaths::findExecutable(QString::fromUtf8(editor.command)).isEmpty())
            GTEST_SKIP() << editor.command << " is not installed";
        file = folder.path() + QStringLiteral("/typed.txt");
        QFile empty(file);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(QString::fromUtf8(editor.command), editor.arguments + QStringList{file});
        ASSERT_TRUE(program.waitForStarted());
        // The file's name in the title: the editor has opened it.
        ASSERT_TRUE(waitUntil([&] {
            const auto front = desk.activeApp.frontmost();
            return front && front->windowClass == QString::fromUtf8(editor.windowClass)
                   && programOutput(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow"),
                                                                QStringLiteral("getwindowname")})
                          .contains(QStringLiteral("typed.txt"));
        }, 30s)) << editor.command << "'s window did not come forward with the file";
        target = desk.activeApp.frontmost();
        ASSERT_TRUE(takesKeys()) << editor.command << " took no key";
    }

    // The title names the file before every editor takes keys (gedit loads
    // the file after showing it, and a key before that is lost): a key
    // pressed again until one is saved, then the file emptied again. gedit
    // writes the file before its save ends and takes no key until it has
    // ended, when the title's mark of unsaved changes goes.
    bool takesKeys()
    {
        const bool saves = waitUntil([&] {
            xdotool({QStringLiteral("key"), QStringLiteral("x"), QStringLiteral("ctrl+s")});
            return waitUntil([&] { return !saved().isEmpty(); }, 500ms);
        }, 30s);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace"), QStringLiteral("ctrl+s")});
        return saves && waitUntil([&] { return saved().isEmpty() && !windowName().startsWith(u'*'); }, 10s);
    }

    static QString windowName()
    {
        return programOutput(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")});
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(5000))
                program.kill();
        }
    }

    // What the editor saved, less the line break some editors end a file with.
    QByteArray saved()
    {
        QFile typed(file);
        QByteArray text = typed.open(QIODevice::ReadOnly) ? typed.readAll() : QByteArray();
        while (text.endsWith('\n'))
            text.chop(1);
        return text;
    }

    TemporaryFolder folder;
    PrivateSessionBus bus;
    QString file;
    QProcess program;
    X11TextDesk desk;
    std::optional<TargetApp> target;
};

TEST_P(AutoIndentRoadTest, ATypedTextKeepsExactlyItsOwnIndentation)
{
    const QString text = QStringLiteral("steps:\n    one\n        two\nend");
    std::optional<std::optional<InsertionError>> typed;
    desk.insertion.type(text, *target, [&](std::optional<InsertionError> error) { typed = error; });
    ASSERT_TRUE(waitUntil([&] { return typed.has_value(); }, 30s));
    EXPECT_EQ(*typed, std::nullopt);

    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    waitUntil([&] { return saved() == text.toUtf8(); }, 10s);
    EXPECT_EQ(QString::fromUtf8(saved()).toStdString(), text.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Editors, AutoIndentRoadTest,
    ::testing::Values(AutoIndentingEditor{"gedit", {QStringLiteral("--standalone")}, "Gedit"},
                      AutoIndentingEditor{"featherpad", {}, "FeatherPad"},
                      AutoIndentingEditor{"kwrite", {}, "kwrite"}),
    editorName);

} // namespace
