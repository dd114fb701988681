/*
 * Tests SecretServiceKeychain against the kinds of keyring an app can meet: none, one that never
 * answers, an unlocked one, one that was restarted and a locked one. The keychain finds its
 * keyring through the session bus address in the environment, which the fixture points at a
 * private bus shared by the tests. A test puts a service on that bus, either SilentSecretService
 * or a real gnome-keyring-daemon, and waits for its name before relying on it. The calls finish by
 * callback, and the fixture's helpers turn them into plain return values. The last test joins the
 * keychain to the account code to see what a sign-in does while the keyring is silent.
 */
#include "Platform/SecretServiceKeychain.h"

#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Account/KeychainTokenVault.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"

#include "tests/OrvalinAppKit/Account/FakeAccountSyncing.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTimer>
#include <QStandardPaths>

#include <csignal>
#include <map>

#include <sys/prctl.h>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString secretsName = QStringLiteral("org.freedesktop.secrets");
const QString aiKeys = QStringLiteral("com.orvalin.ai-key");

// Every file under the (test's own) user folders that holds the bytes.
QStringList filesHolding(const QByteArray& secret)
{
    QStringList found;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        // Hidden files have to be asked for, or a secret in a dot file would go unnoticed.
        QDirIterator files(qEnvironmentVariable(variable), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // Files of 1 MiB or more, and those that cannot be opened, are passed over.
            if (file.size() < 1024 * 1024 && file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
                found << file.fileName();
        }
    }
    return found;
}

// A Secret Service that takes every call and answers none, as a keyring does
// while it waits on a password prompt that no one sees.
class SilentSecretService final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override
    {
        ++calls;
        // True marks the call as handled, so QtDBus sends no error reply and the caller is left
        // waiting until its own time limit.
        return true;
    }

    // Lets a test tell a keyring that was asked and stayed silent from one that was never reached.
    int calls = 0;
};

// gnome-keyring-daemon on the test's own bus, its files in the test's own
// folder. Unlocked, its login keyring is made or unlocked with a password
// given on its standard input; locked, it waits for a prompt that nothing on
// the test's bus can show.
class GnomeKeyring {
public:
    enum class Login { unlocked, locked };

    GnomeKeyring(const QString& busAddress, const TemporaryFolder& home, Login login = Login::unlocked)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        // Leaves m_installed false, which tells the tests to skip themselves.
        if (program.isEmpty())
            return;
        QDir(home.path()).mkpath(QStringLiteral("data"));
        QDir(home.path()).mkpath(QStringLiteral("run"));
        // A runtime folder is meant to be open to its owner alone, which the default permissions
        // would not ensure.
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        // Without a display the daemon cannot put a password prompt on the screen of whoever runs
        // the tests.
        environment.remove(QStringLiteral("DISPLAY"));
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs in the child before the daemon's program starts. If the test process dies without
        // running the destructor, the kernel ends the daemon with SIGTERM instead of leaving it
        // behind.
        m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_daemon.setStandardOutputFile(QProcess::nullDevice());
        // In the foreground the daemon stays the direct child of m_daemon, so the destructor's
        // terminate() reaches it.
        QStringList arguments{QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
        if (login == Login::unlocked)
            arguments << QStringLiteral("--unlock");
        m_daemon.start(program, arguments);
        if (!m_daemon.waitForStarted())
            return;
        if (login == Login::unlocked)
            m_daemon.write("test keyring password");
        // The end of input marks the end of the password, which is written without a line break.
        // The channel closes only once the pending bytes have gone out.
        m_daemon.closeWriteChannel();
        // Says that the daemon was started, not that it is ready: its name appears on the bus
        // later, so the tests wait for that separately.
        m_installed = true;
    }
    ~GnomeKeyring()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        // Asks politely first and kills after five seconds. The keyring's files stay in the home
        // folder, so a later daemon given the same folder finds them.
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
    }

    bool isInstalled() const { return m_installed; }

private:
    QProcess m_daemon;
    bool m_installed = false;
};

// The keyring library keeps its bus connection for the life of the process
// and ends the process when that bus goes away, so every test here shares one
// bus, which ends only with the process. Nothing is started on it on demand:
// the machine's own keyring, installed or not, plays no part.
const PrivateSessionBus& keyringTestBus()
{
    static const PrivateSessionBus* bus = new PrivateSessionBus;
    return *bus;
}

struct SecretServiceKeychainTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString();
        // The keychain takes no bus address of its own, so this has to be set before a test makes
        // its first keyring call.
        environment.set("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    }
    // Closing the connection also gives up any name or object a test registered on it. A test that
    // stops early at an ASSERT thus leaves no silent keyring for the next one to find.
    void TearDown() override { QDBusConnection::disconnectFromBus(ownName); }

    QDBusConnection ownConnection() { return QDBusConnection::connectToBus(bus.address(), ownName); }
    bool secretServiceOnTheBus() { return ownConnection().interface()->isServiceRegistered(secretsName).value(); }

    std::optional<QString> writeAndWait(SecretServiceKeychain& keychain, const QByteArray& value)
    {
        // The outer optional says whether the callback came, the inner one holds the error, if
        // any. A write that succeeds is therefore an outer value with an empty inner one.
        std::optional<std::optional<QString>> written;
        keychain.write(aiKeys, QStringLiteral("openai"), value,
                       [&](std::optional<QString> error) { written = error; });
        EXPECT_TRUE(waitUntil([&] { return written.has_value(); }, 90s)) << "the keyring call never ended";
        // Never arriving must not look like success, which is an empty error, so a timeout returns
        // a text of its own.
        return written.value_or(QStringLiteral("no answer"));
    }
    std::optional<QByteArray> readAndWait(SecretServiceKeychain& keychain)
    {
        std::optional<std::optional<QByteArray>> read;
        keychain.read(aiKeys, QStringLiteral("openai"), [&](std::optional<QByteArray> value) { read = value; });
        EXPECT_TRUE(waitUntil([&] { return read.has_value(); }, 90s)) << "the keyring call never ended";
        // A timeout and a missing key both come back empty here; the expectation above is what
        // tells them apart.
        return read.value_or(std::nullopt);
    }

    const PrivateSessionBus& bus = keyringTestBus();
    EnvironmentOverride environment;
    const QString ownName = QStringLiteral("keychain-test");
};

TEST_F(SecretServiceKeychainTest, WithoutAKeyringASaveFailsWithAMessageAndWritesNothingInTheClear)
{
    // The tests share one bus, so a service left over from another test would make this one
    // meaningless.
    ASSERT_FALSE(secretServiceOnTheBus());
    const QByteArray secret = "sk-test-4f9e2c7a1b";
    SecretServiceKeychain keychain;

    EXPECT_EQ(writeAndWait(keychain, secret), SecretServiceKeychain::noKeyringMessage());
    EXPECT_EQ(readAndWait(keychain), std::nullopt);
    EXPECT_TRUE(filesHolding(secret).isEmpty()) << filesHolding(secret).join(u' ').toStdString();
}

TEST_F(SecretServiceKeychainTest, AKeyringThatNeverAnswersEndsEachCallAtItsBoundWithAMessage)
{
    SilentSecretService silent;
    QDBusConnection connection = ownConnection();
    // SubPath makes the one object at the root receive calls for every path below it, whichever
    // the keyring library asks for.
    ASSERT_TRUE(connection.registerVirtualObject(QStringLiteral("/"), &silent, QDBusConnection::SubPath));
    ASSERT_TRUE(connection.registerService(secretsName));
    const std::chrono::milliseconds bound = 2s;
    SecretServiceKeychain keychain{bound};

    // The write, the read and the removal each have to end by themselves at the two-second bound,
    // well within the 90 seconds the test allows.
    EXPECT_EQ(writeAndWait(keychain, "sk-test-silent"), SecretServiceKeychain::notAnsweredMessage(bound));
    EXPECT_GT(silent.calls, 0) << "the keyring on the bus was never asked";
    EXPECT_EQ(readAndWait(keychain), std::nullopt);
    bool removed = false;
    // The removal's callback carries no error, so all that can be checked is that it comes even
    // when the keyring stays silent.
    keychain.remove(aiKeys, QStringLiteral("openai"), [&] { removed = true; });
    EXPECT_TRUE(waitUntil([&] { return removed; }, 90s));
    EXPECT_TRUE(SecretServiceKeychain::notAnsweredMessage(bound).contains(QStringLiteral("2 seconds")))
        << SecretServiceKeychain::notAnsweredMessage(bound).toStdString();
    connection.unregisterService(secretsName);
    connection.unregisterObject(QStringLiteral("/"));
}

TEST_F(SecretServiceKeychainTest, AnUnlockedKeyringKeepsAKeyUntilItIsRemovedAndSavesAgainAfterARestart)
{
    TemporaryFolder home;
    SecretServiceKeychain keychain;
    {
        // The block's end stops this daemon, while keychain and home live on: the keychain then
        // still holds what it set up with a keyring that is gone, and the files are there for the
        // next one.
        GnomeKeyring keyring(bus.address(), home);
        if (!keyring.isInstalled())
            GTEST_SKIP() << "gnome-keyring-daemon is not installed";
        ASSERT_TRUE(waitUntil([&] { return secretServiceOnTheBus(); }, 60s)) << "the keyring never came on the bus";

        EXPECT_EQ(writeAndWait(keychain, "sk-test-first"), std::nullopt);
        // A second write under the same name replaces the value; the read that follows has to see
        // just the new one.
        EXPECT_EQ(writeAndWait(keychain, "sk-test-second"), std::nullopt);
        EXPECT_EQ(readAndWait(keychain), QByteArray("sk-test-second"));
        bool removed = false;
        keychain.remove(aiKeys, QStringLiteral("openai"), [&] { removed = true; });
        ASSERT_TRUE(waitUntil([&] { return removed; }, 90s));
        EXPECT_EQ(readAndWait(keychain), std::nullopt);
    }
    // Without waiting for the name to go, the next wait could be satisfied by the old daemon still
    // on the bus.
    ASSERT_TRUE(waitUntil([&] { return !secretServiceOnTheBus(); }, 60s));

    // A keyring started anew (a new login, say) knows nothing of the
    // session the app opened with the one before.
    GnomeKeyring restarted(bus.address(), home);
    ASSERT_TRUE(waitUntil([&] { return secretServiceOnTheBus(); }, 60s)) << "the keyring never came back";
    // This write has to succeed the first time, so the keychain must open a new session by itself
    // and not report the stale one as an error.
    EXPECT_EQ(writeAndWait(keychain, "sk-test-third"), std::nullopt);
    EXPECT_EQ(readAndWait(keychain), QByteArray("sk-test-third"));

    // Calls in flight together (the app reads every provider's key at once)
    // each get their own answer.
    const QStringList providers{QStringLiteral("anthropic"), QStringLiteral("gemini"), QStringLiteral("openai")};
    int written = 0;
    for (const QString& provider : providers)
        keychain.write(aiKeys, provider, "key-" + provider.toUtf8(), [&](std::optional<QString> error) {
            EXPECT_EQ(error, std::nullopt);
            ++written;
        });
    ASSERT_TRUE(waitUntil([&] { return written == 3; }, 90s));
    std::map<QString, std::optional<QByteArray>> read;
    for (const QString& provider : providers)
        keychain.read(aiKeys, provider, [&, provider](std::optional<QByteArray> value) { read[provider] = value; });
    ASSERT_TRUE(waitUntil([&] { return read.size() == 3; }, 90s));
    for (const QString& provider : providers)
        EXPECT_EQ(read[provider], "key-" + provider.toUtf8()) << provider.toStdString();
}

TEST_F(SecretServiceKeychainTest, ALockedKeyringEndsASaveWithAMessage)
{
    TemporaryFolder home;
    {
        // This first daemon creates the login keyring and its password in home. Without it the
        // second daemon would have no existing keyring to find locked.
        GnomeKeyring made(bus.address(), home);
        if (!made.isInstalled())
            GTEST_SKIP() << "gnome-keyring-daemon is not installed";
        ASSERT_TRUE(waitUntil([&] { return secretServiceOnTheBus(); }, 60s)) << "the keyring never came on the bus";
    }
    ASSERT_TRUE(waitUntil([&] { return !secretServiceOnTheBus(); }, 60s));
    GnomeKeyring locked(bus.address(), home, GnomeKeyring::Login::locked);
    ASSERT_TRUE(waitUntil([&] { return secretServiceOnTheBus(); }, 60s)) << "the keyring never came back";
    SecretServiceKeychain keychain;

    // The message has to be the one for a locked keyring, not the one for a missing keyring or for
    // a call that ran out of time.
    EXPECT_EQ(writeAndWait(keychain, "sk-test-locked"), SecretServiceKeychain::lockedMessage());
    EXPECT_EQ(readAndWait(keychain), std::nullopt);
}

// Signing in beside a keyring that never answers: the sign-in goes on at
// once, without the event loop being served inside it (a wait would run the
// timer set before), the account file never holds the token, and when the
// keyring's bound runs out the screen says the sign-in lasts this run only.
TEST_F(SecretServiceKeychainTest, SigningInBesideAKeyringThatNeverAnswersWaitsForNothingAndKeepsNoTokenInTheClear)
{
    SilentSecretService silent;
    QDBusConnection connection = ownConnection();
    ASSERT_TRUE(connection.registerVirtualObject(QStringLiteral("/"), &silent, QDBusConnection::SubPath));
    ASSERT_TRUE(connection.registerService(secretsName));
    const std::chrono::milliseconds bound = 2s;
    SecretServiceKeychain keychain{bound};
    TemporaryFolder store;
    const QByteArray token = "session-token-5c1d9e";
    {
        VanelRepository repository{JSONFileStore(store.path())};
        repository.adopt(std::make_shared<KeychainTokenVault>(keychain), false);
        RecoveryCodeStore codes(keychain);
        ManualScheduler scheduler;
        QNetworkAccessManager network;
        AccountCoordinator coordinator(repository, std::make_shared<FakeAccountSyncing>(), ThisDevice::mac,
                                       AccountService::onRoot(QUrl(QStringLiteral("https://accounts.example")),
                                                              network),
                                       [](const QString&, std::function<void()>) {}, codes, scheduler);

        bool loopServed = false;
        // A timer of zero length fires the next time the event loop runs, so any nested loop
        // inside finishSignIn would set the flag.
        QTimer::singleShot(0, [&] { loopServed = true; });
        coordinator.finishSignIn({Account{QStringLiteral("acc-1"), QStringLiteral("sam@example.com"),
                                          QString::fromLatin1(token), QDateTime::currentDateTimeUtc()},
                                  true});
        EXPECT_FALSE(loopServed) << "the sign-in waited on the keyring";
        ASSERT_TRUE(repository.account());
        // The token is usable from memory straight away, and no message is shown yet because the
        // keyring's two seconds are not up.
        EXPECT_EQ(repository.account()->token, QString::fromLatin1(token));
        EXPECT_EQ(coordinator.model().message(), std::nullopt);

        ASSERT_TRUE(waitUntil([&] { return coordinator.model().message().has_value(); }, 90s));
        // The screen's text is built around the keychain's own message, so the cause of the
        // failure reaches the user.
        EXPECT_EQ(coordinator.model().message(),
                  AccountCoordinator::notKeptMessage(SecretServiceKeychain::notAnsweredMessage(bound)));
        EXPECT_GT(silent.calls, 0) << "the keyring on the bus was never asked";
        // Failing to keep the token must not sign the user out.
        EXPECT_TRUE(repository.account()) << "signed in for this run";
    }
    // Read after the repository and the coordinator are gone, so anything they write while closing
    // is covered too.
    QFile file(store.filePath(QStringLiteral("account.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(token));
    // A new repository on the same folder stands for the next run: what is left on disk does not
    // sign anyone in.
    EXPECT_FALSE(VanelRepository(JSONFileStore(store.path())).account());
    connection.unregisterService(secretsName);
    connection.unregisterObject(QStringLiteral("/"));
}

} // namespace
