/*
 * Tests how a crash report is sent and how its screenshot is made to fit. The sending tests reach
 * a local server through a network that leads requests there, then look at the outcome given to
 * the callback and at the request as it arrived. The endpoint test works on settings alone. The
 * screenshot tests make images in code, encode them, decode the result and hold it to the byte
 * limit, down the encoder's ladder of qualities and sizes.
 */
#include "OrvalinServices/Reports/CrashReportService.h"
#include "OrvalinServices/Reports/CrashScreenshot.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Fills the optional notes and kind but sets no stack, email or screenshot, which the test of the
// posted JSON relies on.
CrashReport bugReport()
{
    CrashReport report;
    report.platform = QStringLiteral("linux");
    report.appVersion = QStringLiteral("2.1");
    report.build = QStringLiteral("77");
    report.system = QStringLiteral("Debian 12");
    report.occurredAt = QDateTime(QDate(2026, 12, 14), QTime(9, 30), QTimeZone::utc());
    report.summary = QStringLiteral("The ring stayed open");
    report.notes = QStringLiteral("After the second summon");
    report.kind = QStringLiteral("bug");
    return report;
}

class CrashReportServiceTest : public ::testing::Test {
protected:
    // The outcome of one send, or nothing when none came in time.
    std::optional<std::optional<CrashReportService::Failure>> send(const CrashReport& report)
    {
        std::optional<std::optional<CrashReportService::Failure>> outcome;
        service.send(report, &context, [&outcome](std::optional<CrashReportService::Failure> failure) {
            outcome = failure;
        });
        waitUntil([&] { return outcome.has_value(); });
        return outcome;
    }

    LocalHttpServer server;
    // The service keeps its default https endpoint; it is this network that brings the requests to
    // the local server, so both are declared before the service.
    LoopbackNetwork network{server};
    QObject context;
    CrashReportService service{CrashReportService::defaultEndpoint(), network};
};

// 201 and 204 are successes in HTTP, yet count as a server failure here. A connection that hangs
// up is offline, and both failures show the user the same sentence.
TEST_F(CrashReportServiceTest, OnlyA200CountsAsSent)
{
    using Failure = CrashReportService::Failure;
    struct Case {
        LocalHttpServer::Reply reply;
        std::optional<Failure> expected;
    };
    const Case cases[] = {
        {{200, {}, "ok"}, std::nullopt},
        {{201, {}, "made"}, Failure::server},
        {{204, {}, {}}, Failure::server},
        {{500, {}, "broken"}, Failure::server},
        {{.hangUp = true}, Failure::offline},
    };
    for (const Case& c : cases) {
        server.route("/api/crash-report", c.reply);
        const auto outcome = send(bugReport());
        ASSERT_TRUE(outcome) << c.reply.status;
        EXPECT_EQ(*outcome, c.expected) << c.reply.status;
    }
    EXPECT_EQ(CrashReportService::message(Failure::offline), CrashReportService::message(Failure::server));
    EXPECT_EQ(CrashReportService::message(Failure::server),
              QStringLiteral("That did not send. Check your connection and try again."));
}

TEST_F(CrashReportServiceTest, TheReportIsPostedAsCompactJsonToTheEndpoint)
{
    server.route("/api/crash-report", {200, {}, {}});
    CrashReport report = bugReport();
    // With these two cleared, none of the five optional keys has a value, and the body must leave
    // them out and not send null.
    report.notes.reset();
    report.kind.reset();
    ASSERT_TRUE(send(report));
    ASSERT_EQ(server.requests.size(), 1u);
    const LocalHttpServer::Request& received = server.requests.front();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/api/crash-report");
    EXPECT_EQ(received.header("content-type"), "application/json");
    EXPECT_EQ(received.body, CrashReport::encodeBody(report));
    for (const char* absent : {"\"stack\"", "\"notes\"", "\"email\"", "\"screenshot\"", "\"kind\""})
        EXPECT_FALSE(received.body.contains(absent)) << absent;
    EXPECT_TRUE(received.body.contains("\"summary\":\"The ring stayed open\""));
    // askedFor keeps the address the service asked for, not the local one that was reached.
    EXPECT_EQ(network.askedFor.last().scheme(), QStringLiteral("https"));
    EXPECT_EQ(service.request(report).timeoutSeconds, 20);
}

TEST(CrashReportEndpointTest, TheSettingReplacesTheMakersEndpointOnlyWithAWebAddress)
{
    TemporaryFolder folder;
    QSettings defaults(folder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat);
    const QUrl maker = CrashReportService::defaultEndpoint();
    EXPECT_EQ(maker.path(), QStringLiteral("/api/crash-report"));
    EXPECT_EQ(maker.scheme(), QStringLiteral("https"));
    struct Case {
        std::optional<QString> setting;
        QUrl expected;
    };
    const Case cases[] = {
        {std::nullopt, maker},
        {QStringLiteral("https://reports.example.org/api/crash-report"),
         QUrl(QStringLiteral("https://reports.example.org/api/crash-report"))},
        {QStringLiteral("http://127.0.0.1:8080/in"), QUrl(QStringLiteral("http://127.0.0.1:8080/in"))},
        {QStringLiteral("file:///etc/passwd"), maker},
        {QStringLiteral("not an address"), maker},
        {QString(), maker},
    };
    for (const Case& c : cases) {
        // The cases share one settings object, so a case without a setting removes the key and
        // does not inherit an earlier value.
        if (c.setting)
            defaults.setValue(CrashReportService::endpointKey, *c.setting);
        else
            defaults.remove(CrashReportService::endpointKey);
        EXPECT_EQ(CrashReportService::endpoint(defaults), c.expected) << c.setting.value_or(QStringLiteral("-")).toStdString();
    }
}

// Goes the way of a receiver: base64 to bytes, then the format is recognised from the bytes
// themselves and not from the mime field.
QImage decoded(const CrashReport::Screenshot& shot)
{
    QByteArray bytes = QByteArray::fromBase64(shot.base64.toLatin1());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return reader.read();
}

// Random pixels: neither PNG nor JPEG can shrink them much.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same pixels on each run, so the encoded sizes do not vary by chance.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

// Quality falls by 0.15 at full size until 0.35. From there it stays, and each step multiplies the
// scale by 0.75: 0.75, 0.5625, 0.421875, 0.31640625.
TEST(CrashScreenshotTest, TheJpegLadderLowersQualityFirstThenSize)
{
    const std::vector<CrashScreenshot::Attempt> expected{
        {1.0, 0.8},   {1.0, 0.65},     {1.0, 0.5},      {1.0, 0.35},
        {0.75, 0.35}, {0.5625, 0.35},  {0.421875, 0.35}, {0.31640625, 0.35},
    };
    EXPECT_EQ(CrashScreenshot::jpegAttempts(), expected);
}

// Fractions are dropped: 3000 × 0.421875 is 1265.625 and gives 1265. 2 × 0.31640625 is about 0.63,
// which would give 0, so the side is raised to 1.
TEST(CrashScreenshotTest, ATargetSideIsNeverBelowOne)
{
    EXPECT_EQ(CrashScreenshot::targetSize(QSize(2, 2), 0.31640625), QSize(1, 1));
    EXPECT_EQ(CrashScreenshot::targetSize(QSize(4000, 3000), 0.421875), QSize(1687, 1265));
    EXPECT_EQ(CrashScreenshot::targetSize(QSize(640, 480), 1.0), QSize(640, 480));
}

TEST(CrashScreenshotTest, ASmallImageGoesAsPngAndALargeOneAsAJpegThatFits)
{
    QImage small(320, 200, QImage::Format_ARGB32);
    small.fill(QColor(40, 120, 200));
    const auto png = CrashScreenshot::encode(small);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->mime, QStringLiteral("image/png"));
    EXPECT_EQ(decoded(*png).size(), small.size());
    EXPECT_FALSE(png->base64.contains(u'\n'));

    // Too many random pixels for a 2 MiB PNG; a JPEG at full size still fits.
    const QImage busy = noise(QSize(1000, 800));
    // Makes sure the image really is too big as a PNG, or the JPEG path would not be tested.
    ASSERT_GT(CrashScreenshot::pngData(busy).size(), CrashScreenshot::maxDecodedBytes);
    const auto jpeg = CrashScreenshot::encode(busy);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->mime, QStringLiteral("image/jpeg"));
    // The limit is on the decoded bytes; the base64 text is about a third longer.
    EXPECT_LE(QByteArray::fromBase64(jpeg->base64.toLatin1()).size(), CrashScreenshot::maxDecodedBytes);
    EXPECT_EQ(decoded(*jpeg).size(), busy.size());

    EXPECT_FALSE(CrashScreenshot::encode(QImage()));
}

TEST(CrashScreenshotTest, AHugeImageShrinksUntilItFits)
{
    const QImage huge = noise(QSize(3600, 3000));
    const auto shot = CrashScreenshot::encode(huge);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->mime, QStringLiteral("image/jpeg"));
    const QSize sent = decoded(*shot).size();
    EXPECT_LT(sent.width(), huge.width());
    EXPECT_LE(QByteArray::fromBase64(shot->base64.toLatin1()).size(), CrashScreenshot::maxDecodedBytes);
    // It is one of the ladder's sizes, and the larger size before it did not fit.
    const auto attempts = CrashScreenshot::jpegAttempts();
    // Several steps share the full size, but the result is expected to be narrower, so its size
    // points to a single step.
    const auto at = std::find_if(attempts.begin(), attempts.end(), [&](const CrashScreenshot::Attempt& a) {
        return CrashScreenshot::targetSize(huge.size(), a.scale) == sent;
    });
    ASSERT_NE(at, attempts.end());
    // A match at the first step would leave none before it to compare with.
    ASSERT_NE(at, attempts.begin());
    const CrashScreenshot::Attempt before = *std::prev(at);
    // For a result at scale 0.75 the step before is full size at quality 0.35, since the quality
    // is at its lowest by then.
    EXPECT_GT(CrashScreenshot::jpegData(huge, CrashScreenshot::targetSize(huge.size(), before.scale), before.quality)
                  .size(),
              CrashScreenshot::maxDecodedBytes);
}

} // namespace
