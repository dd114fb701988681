#pragma once

#include "OrvalinCore/Storage/JSONFileStore.h"

#include <QString>

#include <optional>
#include <vector>

// The documents the user linked on this computer, as absolute paths in the
// app's own state folder ("linked-documents.json"), apart from the synced
// records: a vanel that arrives by sync, a backup, a pack or a share link can
// name any path, and is not read until its document is linked here.
class LocalDocumentLinks {
public:
    static const QString fileName;

    // Without a folder, the app's own state folder.
    explicit LocalDocumentLinks(JSONFileStore folder = JSONFileStore());

    bool contains(const QString& path) const;
    std::optional<StoreFileError> add(const QString& path) const;

    // The path as it is recorded and compared.
    static QString key(const QString& path);

private:
    std::vector<QString> paths() const;

    JSONFileStore m_folder;
};
