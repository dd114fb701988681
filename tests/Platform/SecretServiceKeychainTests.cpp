#include "Platform/SecretServiceKeychain.h"

#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Every file under the (test's own) user folders that holds the bytes.
QStringList filesHolding(const QByteArray& secret)
{
    QStringList found;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        QDirIterator files(qEnvironmentVariable(variable), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.size() < 1024 * 1024 && file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
                found << file.fileName();
        }
    }
    return found;
}

TEST(SecretServiceKeychainTest, WithoutAKeyringASaveFailsWithAMessageAndWritesNothingInTheClear)
{
    // A session bus of our own on which no Secret Service runs.
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString();
    EnvironmentOverride environment;
    environment.set("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    const QByteArray secret = "sk-test-4f9e2c7a1b";

    SecretServiceKeychain keychain;
    std::optional<std::optional<QString>> written;
    keychain.write(QStringLiteral("com.orvalin.ai-key"), QStringLiteral("openai"), secret,
                   [&](std::optional<QString> error) { written = error; });
    ASSERT_TRUE(waitUntil([&] { return written.has_value(); }, std::chrono::seconds(30)));
    ASSERT_TRUE(written->has_value());
    EXPECT_EQ(written->value(), SecretServiceKeychain::noKeyringMessage());

    std::optional<std::optional<QByteArray>> read;
    keychain.read(QStringLiteral("com.orvalin.ai-key"), QStringLiteral("openai"),
                  [&](std::optional<QByteArray> value) { read = value; });
    ASSERT_TRUE(waitUntil([&] { return read.has_value(); }, std::chrono::seconds(30)));
    EXPECT_EQ(*read, std::nullopt);

    EXPECT_TRUE(filesHolding(secret).isEmpty()) << filesHolding(secret).join(u' ').toStdString();
}

} // namespace
