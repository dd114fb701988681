/*
 * Keeps a stored list of document paths and tells whether a path is on it. Lookups and additions
 * both pass the path through key() first, so that two spellings of one path match, and load the
 * list afresh from the store each time.
 */
#include "OrvalinServices/Documents/LocalDocumentLinks.h"

#include <QDir>

#include <algorithm>

const QString LocalDocumentLinks::fileName = QStringLiteral("linked-documents");

LocalDocumentLinks::LocalDocumentLinks(JSONFileStore folder) : m_folder(std::move(folder)) {}

bool LocalDocumentLinks::contains(const QString& path) const
{
    // key() would turn an empty path into the current directory.
    if (path.isEmpty())
        return false;
    const std::vector<QString> known = paths();
    return std::find(known.begin(), known.end(), key(path)) != known.end();
}

std::optional<StoreFileError> LocalDocumentLinks::add(const QString& path) const
{
    std::optional<StoreFileError> readError;
    std::vector<QString> known =
        m_folder.load<std::vector<QString>>(fileName, &readError).value_or(std::vector<QString>());
    // A list that cannot be read is kept aside before the new one replaces it.
    if (readError && *readError != StoreFileError::missing
        && !m_folder.keepAside(fileName, QDateTime::currentDateTimeUtc()))
        return StoreFileError::notKeptAside;
    const QString added = key(path);
    // A path already listed counts as success, and nothing is written.
    if (std::find(known.begin(), known.end(), added) != known.end())
        return std::nullopt;
    known.push_back(added);
    return m_folder.save(known, fileName);
}

QString LocalDocumentLinks::key(const QString& path)
{
    // Works on the text alone: "/a/./b/../c" becomes "/a/c", and symbolic links stay unresolved.
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

std::vector<QString> LocalDocumentLinks::paths() const
{
    return m_folder.load<std::vector<QString>>(fileName).value_or(std::vector<QString>());
}
