#include "OrvalinServices/Network/NetworkThreadReadAhead.h"

#include "tests/OrvalinServices/Network/FloodingHttpServer.h"
#include "tests/Platform/EventLoopWait.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr qint64 mebibyte = 1024 * 1024;
constexpr qint64 readAhead = 256 * 1024;

struct Started {
    std::unique_ptr<QNetworkReply> reply;
    qint64 sentBeforeTheAppCaughtUp = 0;
};

// Starts a request against the flood, then holds this thread as a loaded
// machine can between the start and setting the reply's read-ahead.
Started startHeldUp(QNetworkAccessManager& network, const FloodingHttpServer& server, bool watched)
{
    QNetworkRequest request(server.url(QStringLiteral("/")));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    Started started;
    started.reply.reset(network.sendCustomRequest(request, "GET", QByteArray()));
    {
        std::optional<NetworkThreadReadAhead> fromTheStart;
        if (watched)
            fromTheStart.emplace(readAhead);
        QCoreApplication::sendPostedEvents(started.reply.get(), QEvent::MetaCall);
    }
    std::this_thread::sleep_for(1500ms);
    started.sentBeforeTheAppCaughtUp = server.bytesSent();
    started.reply->setReadBufferSize(readAhead);
    return started;
}

class NetworkThreadReadAheadTest : public ::testing::Test {
protected:
    NetworkThreadReadAheadTest() { network.setProxy(QNetworkProxy::NoProxy); }

    FloodingHttpServer server;
    QNetworkAccessManager network;
};

TEST_F(NetworkThreadReadAheadTest, HoldsAFastPeerFromTheFirstByteWhenTheAppsThreadIsLate)
{
    ASSERT_TRUE(server.isListening());
    const Started started = startHeldUp(network, server, true);
    // What the loopback's kernel buffers take beyond the read-ahead.
    EXPECT_LT(started.sentBeforeTheAppCaughtUp, 64 * mebibyte)
        << started.sentBeforeTheAppCaughtUp / mebibyte << " MiB sent";

    // The reply still flows as it is read.
    qint64 taken = 0;
    QObject::connect(started.reply.get(), &QNetworkReply::readyRead, started.reply.get(),
                     [&] { taken += started.reply->readAll().size(); });
    EXPECT_TRUE(waitUntil([&] { return taken > 8 * mebibyte; }, 60s)) << taken << " bytes taken";
    started.reply->abort();
}

// Without the watch, the same hold-up lets the network thread read the reply
// unbounded: the case the watch exists for, shown to be reachable here.
TEST_F(NetworkThreadReadAheadTest, WithoutItTheSameHoldUpLetsTheReplyRunAhead)
{
    ASSERT_TRUE(server.isListening());
    const Started started = startHeldUp(network, server, false);
    EXPECT_GT(started.sentBeforeTheAppCaughtUp, 64 * mebibyte)
        << started.sentBeforeTheAppCaughtUp / mebibyte << " MiB sent";
    started.reply->abort();
}

} // namespace
