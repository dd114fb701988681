#include "OrvalinCore/Support/KeptHeap.h"
#include "Platform/X11/X11Display.h"
#include "Platform/X11/X11FrameReadying.h"
#include "Platform/X11/XcbLink.h"
#include "tests/Support/AddressSanitized.h"
#include "tests/Support/PeakMemory.h"

#include <QRasterWindow>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <sys/resource.h>
#include <xcb/xcb.h>

namespace {

std::uint8_t depthOf(QWindow& window)
{
    xcb_connection_t* connection = X11Display::qtConnection();
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window.winId()), nullptr));
    return geometry ? geometry->depth : 0;
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// The blank frame goes to the server as a frame of that window would: the
// see-through panel's 32 bits and a plain window's 24, in one request or in
// several; a window gone takes none.
TEST(X11FrameReadyingTest, TheServerTakesABlankFrameAtTheWindowsDepth)
{
    xcb_connection_t* connection = X11Display::qtConnection();
    ASSERT_NE(connection, nullptr);
    struct Case {
        bool seeThrough;
        std::uint8_t depth;
        QSize pixels;
    };
    const Case cases[] = {
        {true, 32, {772, 772}},
        {false, 24, {520, 480}},
        {true, 32, {1, 1}},
        // More than the largest request the server takes.
        {true, 32, {3000, 2000}},
    };
    for (const Case& c : cases) {
        QRasterWindow window;
        if (c.seeThrough) {
            QSurfaceFormat format = window.format();
            format.setAlphaBufferSize(8);
            window.setFormat(format);
        }
        window.create();
        ASSERT_EQ(depthOf(window), c.depth);
        EXPECT_TRUE(X11FrameReadying::readyServer(connection, std::uint32_t(window.winId()), c.pixels))
            << c.pixels.width() << "x" << c.pixels.height();
    }

    std::uint32_t gone = 0;
    {
        QRasterWindow window;
        window.create();
        gone = std::uint32_t(window.winId());
    }
    // Its destruction went out on the same connection, before what follows.
    EXPECT_FALSE(X11FrameReadying::readyServer(connection, gone, {100, 100}));
}

// With the freed memory kept, as in the app, a frame's block made after the
// readying finds its pages already written: few faults, where a fresh block
// faults once a page.
TEST(X11FrameReadyingTest, AFrameOfTheReadiedSizeLandsOnPagesAlreadyWritten)
{
    if (addressSanitized)
        GTEST_SKIP() << "the address sanitizer's heap holds freed blocks back on purpose";
    KeptHeap::keepFreedMemory();
    constexpr std::size_t frameBytes = 772 * 772 * 4;
    constexpr long pages = long(frameBytes / 4096);
    X11FrameReadying::readyHeap(frameBytes);
    // What the app makes in the meantime.
    std::vector<void*> small;
    for (int i = 0; i < 2000; ++i)
        small.push_back(std::malloc(200));

    const long before = minorFaults();
    auto* frame = static_cast<char*>(std::malloc(frameBytes));
    ASSERT_NE(frame, nullptr);
    std::memset(frame, 0, frameBytes);
    const long faults = minorFaults() - before;
    std::free(frame);
    for (void* block : small)
        std::free(block);
    EXPECT_LT(faults, pages / 10) << "of " << pages << " pages";
}

// What the app made and dropped before the readying (a rehearsal's images,
// a parse's buffers) goes back to the system; the frame's own pages stay.
TEST(X11FrameReadyingTest, WhatTheHeapHeldFreedBeforeTheReadyingGoesBack)
{
    if (addressSanitized)
        GTEST_SKIP() << "the address sanitizer's heap holds freed blocks back on purpose";
    KeptHeap::keepFreedMemory();
    constexpr std::size_t droppedBytes = 24 * 1024 * 1024;
    auto* dropped = static_cast<char*>(std::malloc(droppedBytes));
    ASSERT_NE(dropped, nullptr);
    // Holds the dropped block off the heap's top, where it would stay however
    // the top is trimmed.
    void* after = std::malloc(64);
    std::memset(dropped, 1, droppedBytes);
    std::free(dropped);
    const qint64 before = PeakMemory::resident();

    X11FrameReadying::readyHeap(772 * 772 * 4);
    const qint64 given = before - PeakMemory::resident();
    std::free(after);
    EXPECT_GT(given, qint64(droppedBytes / 2)) << "of " << droppedBytes << " bytes dropped";
}

} // namespace
