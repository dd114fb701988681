/*
 * Checks how the report model turns a base report and the user's typing into the draft to send.
 * The base supplies the fixed facts, the setters supply notes, address and screenshot, and draft()
 * combines them by mode. Bug and idea reports take their summary from the notes, while a crash
 * keeps the summary it came with. No view is involved; the tests read the model directly and count
 * its change signals.
 */
#include "OrvalinUI/CrashReportView/CrashReportModel.h"

#include "tests/Support/QStringPrinter.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// The time is a fixed UTC value, so results do not depend on the clock or time zone of the
// machine. The optional address stands for a signed-in account; without one the report is signed
// out.
CrashReport crashBase(std::optional<QString> email = std::nullopt)
{
    CrashReport report;
    report.platform = QStringLiteral("linux");
    report.appVersion = QStringLiteral("3.2");
    report.build = QStringLiteral("?");
    report.system = QStringLiteral("Debian 13");
    report.occurredAt = QDateTime(QDate(2026, 12, 14), QTime(8, 5), QTimeZone::utc());
    report.summary = QStringLiteral("Orvalin quit unexpectedly (SIGSEGV).");
    report.stack = std::vector<QString>{QStringLiteral("0 orvalin(+0x1) [0x1]")};
    report.email = std::move(email);
    return report;
}

// Has no summary and no stack, so a summary in a bug or idea draft can only have come from the
// notes.
CrashReport userBase(std::optional<QString> email = std::nullopt)
{
    CrashReport report = crashBase(std::move(email));
    report.summary.clear();
    report.stack.reset();
    return report;
}

TEST(CrashReportModelTest, TheDraftTakesTheUsersWordsAsEachModeWantsThem)
{
    const QString longLine(250, u'x');
    // 199 letters, then a thumb with its skin tone (one character, four code
    // units), then more: the cut keeps the thumb whole.
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
    // The cut falls at 200 characters as a reader counts them: 199 letters plus the thumb. In code
    // units that is 203, so a plain left(200) would split the emoji.
    const QString acrossACluster = QString(199, u'a') + thumb + QStringLiteral("bcd");
    struct Case {
        const char* what;
        CrashReportMode mode;
        CrashReport base;
        QString notes;
        QString email;
        QString summary;
        std::optional<QString> sentNotes;
        std::optional<QString> sentEmail;
        std::optional<QString> kind;
    };
    // In the bug and idea rows the summary is the first line of the trimmed notes, while the notes
    // keep all lines. Blank notes or a blank address become no value rather than an empty string.
    // In crash mode the base's address wins over the typed one, and no kind is sent.
    const Case cases[] = {
        {"two lines with outer spaces", CrashReportMode::bug, userBase(), QStringLiteral("   The ring froze\nafter I pressed Esc   \n"),
         QString(), QStringLiteral("The ring froze"), QStringLiteral("The ring froze\nafter I pressed Esc"), std::nullopt,
         QStringLiteral("bug")},
        {"a long single line", CrashReportMode::idea, userBase(), longLine, QString(), longLine.left(200), longLine,
         std::nullopt, QStringLiteral("idea")},
        {"the cut counts characters", CrashReportMode::bug, userBase(), acrossACluster, QString(),
         QString(199, u'a') + thumb, acrossACluster, std::nullopt, QStringLiteral("bug")},
        {"an address of only spaces", CrashReportMode::idea, userBase(), QStringLiteral("Dark flower"),
         QStringLiteral("   \n"), QStringLiteral("Dark flower"), QStringLiteral("Dark flower"), std::nullopt,
         QStringLiteral("idea")},
        {"an address is trimmed", CrashReportMode::idea, userBase(), QStringLiteral("Dark flower"),
         QStringLiteral(" me@example.org\t"), QStringLiteral("Dark flower"), QStringLiteral("Dark flower"),
         QStringLiteral("me@example.org"), QStringLiteral("idea")},
        {"a crash without words", CrashReportMode::crash, crashBase(QStringLiteral("me@example.org")), QStringLiteral(" \n "),
         QStringLiteral("ignored@example.org"), QStringLiteral("Orvalin quit unexpectedly (SIGSEGV)."), std::nullopt,
         QStringLiteral("me@example.org"), std::nullopt},
        {"a crash with words, signed out", CrashReportMode::crash, crashBase(), QStringLiteral("Typing in a terminal\n"),
         QString(), QStringLiteral("Orvalin quit unexpectedly (SIGSEGV)."), QStringLiteral("Typing in a terminal"),
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        CrashReportModel model(c.mode, c.base);
        model.setNotes(c.notes);
        model.setEmail(c.email);
        const CrashReport draft = model.draft();
        EXPECT_EQ(draft.summary, c.summary) << c.what;
        EXPECT_EQ(draft.notes, c.sentNotes) << c.what;
        EXPECT_EQ(draft.email, c.sentEmail) << c.what;
        EXPECT_EQ(draft.kind, c.kind) << c.what;
        // Stack and time must pass through unchanged whatever the user types.
        EXPECT_EQ(draft.stack, c.base.stack) << c.what;
        EXPECT_EQ(draft.occurredAt, c.base.occurredAt) << c.what;
        // The text shown to the user must be the text of the very draft that is sent.
        EXPECT_EQ(model.asShown(), draft.asShown()) << c.what;
    }
}

TEST(CrashReportModelTest, ABugOrAnIdeaNeedsWordsAndACrashDoesNot)
{
    struct Case {
        CrashReportMode mode;
        QString notes;
        bool canSend;
    };
    // Blanks include line breaks, tabs and Unicode spaces such as the em space U+2003. One visible
    // character is enough, even after a line break, as in the idea row.
    const Case cases[] = {
        {CrashReportMode::crash, QString(), true},
        {CrashReportMode::bug, QString(), false},
        {CrashReportMode::bug, QStringLiteral(" \n\t \u2003"), false},
        {CrashReportMode::idea, QStringLiteral("\n."), true},
        {CrashReportMode::bug, QStringLiteral("x"), true},
    };
    for (const Case& c : cases) {
        CrashReportModel model(c.mode, userBase());
        model.setNotes(c.notes);
        EXPECT_EQ(model.canSend(), c.canSend) << int(c.mode.value()) << qPrintable(c.notes);
    }
}

TEST(CrashReportModelTest, TheAddressFieldStartsWithTheAccountsAndRemovingTheScreenshotClearsBoth)
{
    CrashReportModel model(CrashReportMode::bug, userBase(QStringLiteral("me@example.org")));
    EXPECT_EQ(model.email(), QStringLiteral("me@example.org"));
    // With no account address the field starts as an empty string, not as a missing value.
    EXPECT_EQ(CrashReportModel(CrashReportMode::bug, userBase()).email(), QString());

    model.setScreenshot(CrashReport::Screenshot{QStringLiteral("image/png"), QStringLiteral("iVBORw0KGgo=")});
    // The picture for the preview is set apart from the encoded data, so removal has two values to
    // clear.
    model.setScreenshotPreview(QImage(8, 8, QImage::Format_ARGB32));
    ASSERT_TRUE(model.draft().screenshot);
    int changes = 0;
    // Connected after the setters, so the count covers the removal alone: two signals for two
    // cleared values.
    QObject::connect(&model, &ObservableModel::changed, [&changes] { ++changes; });
    model.removeScreenshot();
    EXPECT_FALSE(model.screenshot());
    EXPECT_FALSE(model.screenshotPreview());
    EXPECT_FALSE(model.draft().screenshot);
    EXPECT_EQ(changes, 2);
}

} // namespace
