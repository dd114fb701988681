#pragma once

#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/SharedDefaults.h"

#include <QString>

#include <optional>

// Shared defaults kept as one small JSON file of the app's own under
// $XDG_CONFIG_HOME/Orvalin, "<suite>.json", replaced whole and atomically on
// every write so that a reader in another program never sees half of it.
// Each key maps to {"data": "<Base64>"}; values of any other form are kept as
// they are and read as no bytes.
class FileSharedDefaults final : public SharedDefaults {
public:
    // The defaults file is tiny; anything larger is not ours.
    static constexpr qint64 maximumFileSize = 256 * 1024;

    // Opens the suite by its name: nothing for a suite this build does not
    // share or when the system names no configuration folder.
    static std::optional<FileSharedDefaults> open(const QString& suite);

    FileSharedDefaults(JSONFileStore folder, QString suite);

    QString filePath() const { return m_folder.filePath(m_suite); }

    std::optional<QByteArray> data(const QString& key) const override;
    bool setData(const QString& key, const QByteArray& value) override;

private:
    JSONFileStore m_folder;
    QString m_suite;
};
