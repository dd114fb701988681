#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Portal/PortalClipboard.h"
#include "Platform/Portal/RemoteDesktopKeyboard.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/PlatformWayland/StandInPortal.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

using State = RemoteDesktopKeyboard::State;

const ClipboardItem usersCopy{{QStringLiteral("text/plain;charset=utf-8"), QByteArrayLiteral("OLD-CLIPBOARD-42")},
                              {QStringLiteral("text/html"), QByteArrayLiteral("<b>OLD-CLIPBOARD-42</b>")}};

// The app's remote desktop session and its clipboard against a stand-in
// portal on a private bus, as GNOME 48 offers them; writes the portal does
// not take go to `withoutPortal`, the clipboard Qt sees.
class PortalClipboardFixture : public ::testing::Test {
protected:
    void startWith(std::map<QString, uint> versions, bool refuseClipboard = false)
    {
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
        standIn = std::make_unique<StandInPortal>(connection(QStringLiteral("stand-in")), std::move(versions));
        standIn->refuseClipboard = refuseClipboard;
        standIn->moveToThread(&portalThread);
        portalThread.start();
        const QDBusConnection app = connection(QStringLiteral("app"));
        keyboard = std::make_unique<RemoteDesktopKeyboard>(app, state);
        clipboard = std::make_unique<PortalClipboard>(app, *keyboard, withoutPortal);
        keyboard->start();
        ASSERT_TRUE(waitUntil([&] { return keyboard->state() != State::asking; }));
        ASSERT_EQ(keyboard->state(), State::started);
    }

    void startOnGnome48() { startWith(gnome48); }

    void TearDown() override { stop(); }

    void stop()
    {
        clipboard.reset();
        keyboard.reset();
        portalThread.quit();
        portalThread.wait();
        standIn.reset();
    }

    QDBusConnection connection(const QString& role)
    {
        static int connections = 0;
        const QString name = QStringLiteral("portal clipboard %1 %2").arg(role).arg(++connections);
        return QDBusConnection::connectToBus(bus.address(), name);
    }

    const std::map<QString, uint> gnome48{{StandInPortal::remoteInterface, 2}, {StandInPortal::clipboardInterface, 1}};
    PrivateSessionBus bus;
    TemporaryFolder folder;
    QSettings state{folder.path() + QStringLiteral("/state.ini"), QSettings::IniFormat};
    FakeClipboard withoutPortal;
    // The stand-in's clipboard answers there, as a real portal answers from
    // a process of its own while the app waits.
    QThread portalThread;
    std::unique_ptr<StandInPortal> standIn;
    std::unique_ptr<RemoteDesktopKeyboard> keyboard;
    std::unique_ptr<PortalClipboard> clipboard;
};

// The clipboard comes with the keyboard, in the one question, and a paste
// in another program reads what the app wrote with no window of its own.
TEST_F(PortalClipboardFixture, TheSessionsClipboardTakesAWriteThatAPasteReads)
{
    startOnGnome48();
    EXPECT_TRUE(standIn->clipboardRequested());
    EXPECT_EQ(standIn->remoteQuestions, 1);
    ASSERT_TRUE(keyboard->clipboardEnabled());

    const quint64 before = clipboard->changeCount();
    clipboard->replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("the vanel's text")}}});
    EXPECT_TRUE(clipboard->lastReplaceTook());
    EXPECT_GT(clipboard->changeCount(), before);
    EXPECT_EQ(standIn->sessionOffer(), QStringList{QStringLiteral("text/plain")});
    ASSERT_TRUE(waitUntil([&] { return standIn->keptCopy().has_value(); }));
    EXPECT_EQ(clipboard->writtenTextFetches(), 0) << "the desktop's own copy was taken for a paste";

    EXPECT_EQ(standIn->paste(QStringLiteral("text/plain")), QByteArrayLiteral("the vanel's text"));
    EXPECT_EQ(clipboard->writtenTextFetches(), 1);
    EXPECT_EQ(standIn->paste(QStringLiteral("image/png")), std::nullopt) << "a type never offered was handed over";
    EXPECT_TRUE(withoutPortal.writes.empty());
}

// What the user copied in another program is read type for type through
// the portal and offered again exactly after the app borrowed the clipboard.
TEST_F(PortalClipboardFixture, AnotherProgramsCopyIsReadWholeAndGivenBackTypeForType)
{
    startOnGnome48();
    const quint64 before = clipboard->changeCount();
    standIn->otherProgramCopies(usersCopy);
    ASSERT_TRUE(waitUntil([&] { return clipboard->changeCount() > before; }));
    EXPECT_EQ(clipboard->plainText(), QStringLiteral("OLD-CLIPBOARD-42"));
    EXPECT_EQ(clipboard->items(), QList<ClipboardItem>{usersCopy});

    const std::optional<ExactContents> taken = clipboard->exactContents();
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->whole);
    clipboard->replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("the vanel's text")}}});
    ASSERT_EQ(standIn->paste(QStringLiteral("text/plain")), QByteArrayLiteral("the vanel's text"));

    ASSERT_TRUE(clipboard->offerExactly(taken->targets));
    EXPECT_EQ(standIn->paste(QStringLiteral("text/html")), QByteArrayLiteral("<b>OLD-CLIPBOARD-42</b>"));
    EXPECT_EQ(standIn->paste(QStringLiteral("text/plain;charset=utf-8")), QByteArrayLiteral("OLD-CLIPBOARD-42"));
}

// Another program's copy the desktop told of before it answered the app's
// write is older than the write: the app's offer stands and is handed over.
TEST_F(PortalClipboardFixture, ACopyMadeBeforeTheAppsWriteDoesNotUndoIt)
{
    startOnGnome48();
    standIn->otherProgramCopies(usersCopy);
    clipboard->replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("the vanel's text")}}});
    ASSERT_TRUE(clipboard->lastReplaceTook());

    EXPECT_EQ(standIn->paste(QStringLiteral("text/plain")), QByteArrayLiteral("the vanel's text"));
    const std::optional<ExactContents> contents = clipboard->exactContents();
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->whole);
    ASSERT_EQ(contents->targets.size(), 1u);
    EXPECT_EQ(contents->targets.front().data, QByteArrayLiteral("the vanel's text"));
}

// Emptied after the app offered something, the clipboard holds nothing: the
// desktop puts back the copy it keeps of a withdrawn offer, which would bring
// back the text a paste borrowed the clipboard for, or pass the user's own
// copy off as what a Ctrl+C copied.
TEST_F(PortalClipboardFixture, EmptiedAfterTheAppsOwnOfferTheClipboardHoldsNothing)
{
    startOnGnome48();
    const ClipboardItem offers[] = {{{QStringLiteral("text/plain"), QByteArrayLiteral("the vanel's text")}}, usersCopy};
    for (const ClipboardItem& offered : offers) {
        SCOPED_TRACE(offered.begin()->second.constData());
        clipboard->replace({offered});
        ASSERT_TRUE(waitUntil([&] { return standIn->keptCopy().has_value(); }));

        const quint64 before = clipboard->changeCount();
        clipboard->replace({});
        EXPECT_TRUE(clipboard->lastReplaceTook());
        waitUntil([&] { return clipboard->changeCount() > before + 1; }, std::chrono::milliseconds(300));
        for (const ClipboardItem::value_type& type : offered)
            EXPECT_EQ(standIn->paste(type.first), std::nullopt) << qPrintable(type.first);
        EXPECT_EQ(clipboard->plainText(), std::nullopt);
        EXPECT_TRUE(clipboard->exactContents()->targets.empty());
    }
}

// Contents that may not be all there are never called whole: borrowed, the
// clipboard would come back with less, or empty.
TEST_F(PortalClipboardFixture, ContentsNotReadWholeAreNeverCalledWhole)
{
    startOnGnome48();
    ASSERT_TRUE(clipboard->exactContents());
    EXPECT_FALSE(clipboard->exactContents()->whole) << "the desktop has not said what is on offer";
    standIn->otherProgramCopies(usersCopy, false);
    EXPECT_FALSE(clipboard->exactContents()->whole) << "a copy the desktop never named";
    EXPECT_EQ(clipboard->plainText(), QStringLiteral("OLD-CLIPBOARD-42"));

    standIn->otherProgramCopies(usersCopy);
    ASSERT_TRUE(waitUntil([&] { return clipboard->formats().size() == 2; }));
    EXPECT_TRUE(clipboard->exactContents()->whole);
    standIn->withhold(QStringLiteral("text/html"));
    EXPECT_FALSE(clipboard->exactContents()->whole) << "a listed type never handed over";
}

// Where the session gives no clipboard, the app keeps to the clipboard Qt
// sees, and the keyboard still types.
TEST_F(PortalClipboardFixture, WithoutTheSessionsClipboardWritesGoToTheOneQtSees)
{
    struct Case {
        const char* name;
        std::map<QString, uint> versions;
        bool refused;
    };
    const Case cases[] = {
        {"a portal without the clipboard (GNOME 43)", {{StandInPortal::remoteInterface, 1}}, false},
        {"a desktop that refuses it", gnome48, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        withoutPortal = FakeClipboard();
        startWith(c.versions, c.refused);
        EXPECT_FALSE(keyboard->clipboardEnabled());
        clipboard->replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("the vanel's text")}}});
        EXPECT_EQ(withoutPortal.writes.size(), 1u);
        EXPECT_EQ(standIn->sessionOffer(), std::nullopt);
        stop();
    }
}

} // namespace
