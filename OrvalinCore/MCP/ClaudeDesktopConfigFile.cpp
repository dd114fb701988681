/*
 * Puts the server's entry into the user's configuration by reading the file, merging in memory,
 * making the folder, keeping a copy, and replacing the file last. A failure on the way returns
 * before that replacement, so the configuration stays as it was. The object holds just the path,
 * so add() reads the file anew on each call. Where the merge itself comes back empty, add() stops
 * before touching the disk and reports layoutLeftAlone rather than failed.
 */
#include "OrvalinCore/MCP/ClaudeDesktopConfigFile.h"

#include "OrvalinCore/Support/BoundedRead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace {

// With both members unset there is no file yet, which add() treats as a fresh start; a non-empty
// error makes it stop.
struct Current {
    std::optional<QByteArray> bytes;
    QString error;
};

// A file that exists but cannot be read is an error, not "no file": treating it
// as empty would replace the user's servers with ours alone.
Current readCurrent(const QString& path)
{
    const auto tooLarge = [] {
        return Current{std::nullopt, QCoreApplication::translate("ClaudeDesktopConfigFile",
                                                                 "The settings file is too large.")};
    };
    QFile file(path);
    if (!file.exists())
        return {};
    if (file.size() > ClaudeDesktopConfigFile::maximumSize)
        return tooLarge();
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    auto bytes = readUpTo(file, ClaudeDesktopConfigFile::maximumSize);
    if (!bytes)
        return {std::nullopt, file.errorString()};
    // The size was taken before the file was opened and it may have grown since, so what was
    // actually read is measured too.
    if (bytes->size() > ClaudeDesktopConfigFile::maximumSize)
        return tooLarge();
    return {std::move(*bytes), {}};
}

QString writeAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place at commit(). Any failure before
    // that leaves the old file whole. An empty string returned means success.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace

ClaudeDesktopConfigFile::ClaudeDesktopConfigFile(QString path)
    : m_path(std::move(path))
{
}

QString ClaudeDesktopConfigFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Claude/claude_desktop_config.json");
}

QString ClaudeDesktopConfigFile::backupPath() const
{
    return QFileInfo(m_path).dir().filePath(QStringLiteral("claude_desktop_config.before-orvalin.json"));
}

ClaudeDesktopConfigFile::Result ClaudeDesktopConfigFile::add(const MCPSetup& setup) const
{
    const Current current = readCurrent(m_path);
    if (!current.error.isEmpty())
        return {Outcome::failed, current.error};
    const auto merged = setup.claudeDesktopConfig(current.bytes);
    if (!merged)
        return {Outcome::layoutLeftAlone, {}};
    if (!QDir().mkpath(QFileInfo(m_path).path()))
        return {Outcome::failed, QCoreApplication::translate("ClaudeDesktopConfigFile",
                                                             "The settings folder cannot be made.")};
    // Only the first set-up keeps a copy: a later one would copy our own
    // merge over the user's original.
    if (current.bytes && !current.bytes->isEmpty() && !QFileInfo::exists(backupPath())) {
        QFile original(m_path);
        if (!original.copy(backupPath()))
            return {Outcome::failed, original.errorString()};
    }
    if (const QString error = writeAtomically(m_path, *merged); !error.isEmpty())
        return {Outcome::failed, error};
    return {Outcome::added, {}};
}
