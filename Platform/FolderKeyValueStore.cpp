/*
 * Stores each key as one file in a folder: the percent-encoded key names the file and is repeated
 * as its first line, and the raw value follows. A file is accepted only when that line matches its
 * name, which keeps unrelated files out. Writes return nothing; their failures gather in one flag
 * that flush reports and clears.
 */
#include "Platform/FolderKeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

FolderKeyValueStore::FolderKeyValueStore(QString folder) : m_folder(std::move(folder)) {}

void FolderKeyValueStore::setFolder(QString folder)
{
    m_folder = std::move(folder);
    m_failedSinceFlush = false;
}

QString FolderKeyValueStore::fileName(const QString& key)
{
    QByteArray encoded = QUrl::toPercentEncoding(key);
    // Percent-encoding leaves dots alone, so the key ".." would name the parent folder; here it
    // becomes "%2E.".
    if (encoded.startsWith('.'))
        encoded.replace(0, 1, "%2E");
    return QString::fromLatin1(encoded);
}

std::optional<QString> FolderKeyValueStore::keyOf(const QString& name)
{
    const QString key = QUrl::fromPercentEncoding(name.toLatin1());
    // Only the exact spelling fileName produces counts: "a%2fb" decodes to "a/b", which encodes to
    // "a%2Fb", so it is rejected.
    if (name.isEmpty() || fileName(key) != name)
        return std::nullopt;
    return key;
}

std::optional<QByteArray> FolderKeyValueStore::readValue(const QString& name, bool headerOnly) const
{
    QFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The limit keeps a huge file without line breaks from being read whole.
    const QByteArray header = file.readLine(maximumKeyFileNameLength + 2);
    if (header != name.toLatin1() + '\n')
        return std::nullopt;
    if (headerOnly)
        return QByteArray();
    if (file.size() - header.size() > maximumValueSize)
        return std::nullopt;
    // Asking for one byte past the limit catches a file that grew after the size check.
    QByteArray value = file.read(maximumValueSize + 1);
    if (value.size() > maximumValueSize)
        return std::nullopt;
    return value;
}

std::optional<QByteArray> FolderKeyValueStore::data(const QString& key) const
{
    const QString name = fileName(key);
    if (m_folder.isEmpty() || name.size() > maximumKeyFileNameLength)
        return std::nullopt;
    return readValue(name, false);
}

void FolderKeyValueStore::set(const std::optional<QByteArray>& value, const QString& key)
{
    const QString name = fileName(key);
    if (m_folder.isEmpty() || name.size() > maximumKeyFileNameLength || key.isEmpty()) {
        m_failedSinceFlush = true;
        return;
    }
    const QString path = QDir(m_folder).filePath(name);
    if (!value) {
        // Removing a key that has no file counts as success.
        if (QFile::exists(path) && !QFile::remove(path))
            m_failedSinceFlush = true;
        return;
    }
    // QSaveFile writes to a temporary file that replaces the target only on commit, so a failed
    // step leaves the old value intact.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(name.toLatin1() + '\n') == name.size() + 1
        && file.write(*value) == value->size() && file.commit();
    if (!written)
        m_failedSinceFlush = true;
}

QStringList FolderKeyValueStore::keys() const
{
    QStringList found;
    if (m_folder.isEmpty())
        return found;
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const auto key = keyOf(name);
        if (key && readValue(name, true))
            found.append(*key);
    }
    return found;
}

bool FolderKeyValueStore::flush()
{
    const bool ok = !m_failedSinceFlush;
    m_failedSinceFlush = false;
    return ok;
}

bool FolderKeyValueStore::isAvailable() const
{
    const QFileInfo info(m_folder);
    return !m_folder.isEmpty() && info.isDir() && info.isWritable();
}
