/*
 * Pins the two forms a report takes: the text preview from asShown(), compared line by line, and
 * the JSON from encodeBody(), which is decoded again and compared with the original. The preview
 * and upload tests start from crash(), which leaves the optional fields unset, and then fill in
 * the ones they need. The last test feeds hand-written JSON to the decoder to find out what it
 * refuses. An unset optional and an empty one are different states, and the upload body has to
 * keep them apart.
 */
#include "OrvalinCore/Models/Reports/CrashReport.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The time is local here, which suits the preview. The upload test replaces it with a UTC time,
// because its body is compared with fixed text.
CrashReport crash()
{
    CrashReport report;
    report.platform = QStringLiteral("linux");
    report.appVersion = QStringLiteral("2.3");
    report.build = QStringLiteral("41");
    report.system = QStringLiteral("Debian 13, x86_64");
    report.occurredAt = QDateTime(QDate(2025, 6, 1), QTime(14, 5, 9));
    report.summary = QStringLiteral("Signal 11 (SIGSEGV)");
    return report;
}

// Splitting keeps empty parts, so the blank lines between sections count as entries and the
// indexes are true line numbers.
QStringList lines(const CrashReport& report)
{
    return report.asShown().split(u'\n');
}

TEST(CrashReportTest, PreviewOfACrash)
{
    // The "When" line follows the default locale, so it is fixed here to make "Jun 1, 2025" hold
    // on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CrashReport report = crash();
    report.stack = std::vector<QString>{QStringLiteral("0 orvalin main"), QStringLiteral("1 libc start")};
    const QStringList shown = lines(report);
    ASSERT_EQ(shown.size(), 13);
    EXPECT_EQ(shown[0], QStringLiteral("Platform: linux"));
    EXPECT_EQ(shown[1], QStringLiteral("App version: 2.3 (41)"));
    EXPECT_EQ(shown[2], QStringLiteral("System: Debian 13, x86_64"));
    EXPECT_TRUE(shown[3].startsWith(QStringLiteral("When: Jun 1, 2025, "))) << shown[3].toStdString();
    // The short time is taken from QLocale rather than written out, since its exact spacing can
    // differ between Qt versions.
    EXPECT_TRUE(shown[3].endsWith(QLocale().toString(QTime(14, 5), QLocale::ShortFormat)));
    EXPECT_EQ(shown.mid(4), (QStringList{"What happened: Signal 11 (SIGSEGV)", "", "Notes: (none)", "",
                                         "Screenshot: (none)", "", "Where it happened:",
                                         "  0 orvalin main", "  1 libc start"}));
    EXPECT_FALSE(report.asShown().endsWith(u'\n'));
}

TEST(CrashReportTest, PreviewOfAUserReport)
{
    struct Case {
        std::optional<QString> kind;
        std::optional<QString> email;
        std::optional<QString> notes;
        std::optional<qsizetype> base64Length;
        std::optional<std::vector<QString>> stack;
        QStringList expectedWithoutWhen;
    };
    const QString png = QStringLiteral("image/png");
    // The size shown is that of the decoded image in whole KB, rounded down: 4000000 base64
    // characters hold 3000000 bytes, and 3000000 / 1024 gives 2929, while 1000 characters hold 750
    // bytes and give 0. An empty stack leaves out its section just as an unset one does. Empty
    // notes read "(none)", but notes of two blanks are shown as they are.
    const Case cases[] = {
        {QStringLiteral("bug"), QStringLiteral("a@example.org"), QStringLiteral("It froze.\nTwice."),
         4000000, std::vector<QString>{},
         {"Kind: bug", "Platform: linux", "App version: 2.3 (41)", "System: Debian 13, x86_64",
          "What happened: Signal 11 (SIGSEGV)", "Account: a@example.org", "", "Notes: It froze.",
          "Twice.", "", "Screenshot: attached, 2929 KB, image/png"}},
        {QStringLiteral("idea"), std::nullopt, QString(), 1000, std::nullopt,
         {"Kind: idea", "Platform: linux", "App version: 2.3 (41)", "System: Debian 13, x86_64",
          "What happened: Signal 11 (SIGSEGV)", "", "Notes: (none)", "",
          "Screenshot: attached, 0 KB, image/png"}},
        {std::nullopt, std::nullopt, QStringLiteral("  "), std::nullopt, std::nullopt,
         {"Platform: linux", "App version: 2.3 (41)", "System: Debian 13, x86_64",
          "What happened: Signal 11 (SIGSEGV)", "", "Notes:   ", "", "Screenshot: (none)"}},
    };
    for (const Case& c : cases) {
        CrashReport report = crash();
        report.kind = c.kind;
        report.email = c.email;
        report.notes = c.notes;
        report.stack = c.stack;
        if (c.base64Length)
            report.screenshot = CrashReport::Screenshot{png, QString(*c.base64Length, u'A')};
        QStringList shown = lines(report);
        // The "When" line depends on the locale, so it is cut out before comparing. It is searched
        // for because a "Kind" line moves it from index 3 to 4, and the ASSERT keeps a failed
        // search (-1) from reaching removeAt().
        const qsizetype when = shown.indexOf(QRegularExpression(QStringLiteral("When: .+")));
        ASSERT_GE(when, 0);
        shown.removeAt(when);
        EXPECT_EQ(shown, c.expectedWithoutWhen);
    }
}

TEST(CrashReportTest, UploadBodyReadsBackAndLeavesOutAbsentFields)
{
    CrashReport report = crash();
    report.occurredAt = QDateTime(QDate(2025, 6, 1), QTime(14, 0, 0), Qt::UTC);
    // The body is compact, its keys are in alphabetical order, and fields that are not set do not
    // appear, not even as null.
    EXPECT_EQ(CrashReport::encodeBody(report),
              QByteArray(R"j({"appVersion":"2.3","build":"41","occurredAt":"2025-06-01T14:00:00Z",)j"
                         R"j("platform":"linux","summary":"Signal 11 (SIGSEGV)","system":"Debian 13, x86_64"})j"));
    EXPECT_EQ(Json::decode<CrashReport>(CrashReport::encodeBody(report)), report);

    // A null QString inside a set optional still counts as set, so it must be written as "" and
    // not be left out. The same goes for the empty stack.
    report.notes = QString();
    report.stack = std::vector<QString>{};
    report.kind = QStringLiteral("bug");
    report.screenshot = CrashReport::Screenshot{QStringLiteral("image/jpeg"), QStringLiteral("AAAA")};
    const QByteArray body = CrashReport::encodeBody(report);
    EXPECT_TRUE(body.contains(R"("notes":"")"));
    EXPECT_TRUE(body.contains(R"("stack":[])"));
    EXPECT_EQ(Json::decode<CrashReport>(body), report);

    // The body carries whole seconds only, so the added 250 ms are lost and the decoded report no
    // longer equals the original.
    report.occurredAt = report.occurredAt.addMSecs(250);
    EXPECT_NE(Json::decode<CrashReport>(CrashReport::encodeBody(report)), report);
}

TEST(CrashReportTest, ReadingNeedsTheSixFieldsAndAWholeScreenshot)
{
    // The closing brace is left off so that each case can append its own fields.
    const QByteArray base = R"({"appVersion":"2.3","build":"41","occurredAt":"2025-06-01T14:00:00Z",)"
                            R"("platform":"linux","summary":"s","system":"x")";
    struct Case {
        QByteArray json;
        bool reads;
    };
    // A null reads as an unset field. A screenshot with only one of its parts, or a stack of the
    // wrong type, rejects the whole report instead of dropping that field.
    const Case cases[] = {
        {base + "}", true},
        {base + R"(,"notes":null,"kind":null,"screenshot":null})", true},
        {base + R"(,"screenshot":{"mime":"image/png"}})", false},
        {base + R"(,"stack":"frame"})", false},
        {R"({"appVersion":"2.3","build":"41","platform":"linux","summary":"s","system":"x"})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::decode<CrashReport>(c.json).has_value(), c.reads) << c.json.toStdString();
}

} // namespace
