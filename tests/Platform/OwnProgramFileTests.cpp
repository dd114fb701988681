/*
 * Lays out empty files in a temporary folder as the build and the package would, and checks that
 * the lookups lead from each program's folder to the other program.
 */
#include "Platform/OwnProgramFile.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void makeProgram(const QString& path)
{
    // A failing ASSERT here leaves only this helper, not the test that called it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    // Opening for writing creates the file, and an empty one is enough for the lookup.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The command and the app's program find each other as built (side by side)
// and as the package installs them (/usr/bin and /usr/lib/orvalin).
TEST(OwnProgramFileTest, TheCommandAndTheAppsProgramFindEachOtherBuiltAndInstalled)
{
    TemporaryFolder root;
    const QString built = root.path() + QStringLiteral("/build/bin");
    makeProgram(built + QStringLiteral("/orvalin"));
    makeProgram(built + QStringLiteral("/orvalin-app"));
    const QString bin = root.path() + QStringLiteral("/usr/bin");
    const QString library = root.path() + QStringLiteral("/usr/lib/orvalin");
    makeProgram(bin + QStringLiteral("/orvalin"));
    makeProgram(library + QStringLiteral("/orvalin-app"));

    EXPECT_EQ(ownFileFrom(built, appProgramName), built + QStringLiteral("/orvalin-app"));
    EXPECT_EQ(appCommandFrom(built), built + QStringLiteral("/orvalin"));
    // No orvalin-app stands beside the command in this layout, so the answer has to come from the
    // neighbouring lib folder.
    EXPECT_EQ(ownFileFrom(bin, appProgramName), library + QStringLiteral("/orvalin-app"));
    EXPECT_EQ(appCommandFrom(library), bin + QStringLiteral("/orvalin"));
}

} // namespace
