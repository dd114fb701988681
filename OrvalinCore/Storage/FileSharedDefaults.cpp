/*
 * Keeps byte values by key in one JSON file, with no copy in memory: each read and each write
 * loads the whole file again. Both go through load, which tells a missing file from an unusable
 * one. Reading treats the two alike, while writing first sets an unusable file aside.
 */
#include "OrvalinCore/Storage/FileSharedDefaults.h"

#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace {
const QString dataKey = QStringLiteral("data");

enum class Contents { missing, unreadable, read };

// The values are an object in every outcome, so callers can look up or set keys without checking
// contents first.
struct LoadedFile {
    Contents contents = Contents::missing;
    JsonValue values = JsonValue(JsonObject());
};

LoadedFile load(const JSONFileStore& folder, const QString& suite)
{
    std::optional<StoreFileError> error;
    const auto bytes = folder.readBytes(suite, &error);
    if (!bytes)
        return {error == StoreFileError::missing ? Contents::missing : Contents::unreadable,
                JsonValue(JsonObject())};
    // Over 262144 bytes counts as unreadable, not missing, so setData keeps a copy before
    // replacing it.
    if (bytes->size() > FileSharedDefaults::maximumFileSize)
        return {Contents::unreadable, JsonValue(JsonObject())};
    auto values = JsonValue::parse(*bytes);
    if (!values || !values->isObject())
        return {Contents::unreadable, JsonValue(JsonObject())};
    return {Contents::read, std::move(*values)};
}
} // namespace

std::optional<FileSharedDefaults> FileSharedDefaults::open(const QString& suite)
{
    if (suite != JSONFileStore::appGroup)
        return std::nullopt;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return std::nullopt;
    return FileSharedDefaults(JSONFileStore(QDir(config).filePath(JSONFileStore::folderName)), suite);
}

FileSharedDefaults::FileSharedDefaults(JSONFileStore folder, QString suite)
    : m_folder(std::move(folder))
    , m_suite(std::move(suite))
{
}

std::optional<QByteArray> FileSharedDefaults::data(const QString& key) const
{
    const LoadedFile file = load(m_folder, m_suite);
    const JsonValue* entry = file.values.member(key);
    if (!entry)
        return std::nullopt;
    const auto text = entry->stringMember(dataKey);
    if (!text)
        return std::nullopt;
    // One bad character rejects the whole value; the default decoding would skip it and return
    // different bytes.
    auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

bool FileSharedDefaults::setData(const QString& key, const QByteArray& value)
{
    LoadedFile file = load(m_folder, m_suite);
    // A file we cannot read may still be someone's only copy: keep it aside
    // before starting afresh.
    if (file.contents == Contents::unreadable
        && !m_folder.keepAside(m_suite, QDateTime::currentDateTimeUtc()))
        return false;
    // The key's old entry is replaced whole and other keys stay. Bytes 01 02 are stored as
    // {"data": "AQI="}.
    JsonValue entry(JsonObject{});
    entry.set(dataKey, QString::fromLatin1(value.toBase64()));
    file.values.set(key, std::move(entry));
    // saveBytes returns an error or nothing, so an empty result means success.
    return !m_folder.saveBytes(JsonWriter::write(file.values, JsonWriter::storeFile()), m_suite);
}
