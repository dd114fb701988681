#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QFileDialog;

// A modal save, open or folder panel of the settings window: what it says,
// what it offers and where it starts.
struct FilePanelRequest {
    enum class Kind { save, open, folder };

    Kind kind = Kind::open;
    // The window title; the message stands in when empty.
    QString title;
    QString message;
    // The file name a save panel suggests.
    QString suggestedName;
    // Qt name filters, such as "JSON (*.json)"; none allows every file.
    QStringList nameFilters;
    // Empty: the user's home folder.
    QString startFolder;
    // What a save panel adds to a name typed without one, such as "json".
    QString defaultSuffix;

    // The chosen path with the default suffix when its name has no suffix,
    // as the file dialog itself adds it; a desktop's own panel may not.
    QString completed(const QString& chosen) const;

    // The request as a file dialog, not yet shown. Qt's own dialog shows the
    // message above its folders; a desktop's native one has no place for it.
    static std::unique_ptr<QFileDialog> dialog(const FilePanelRequest& request);
    // Shows the request as a file dialog; the chosen path, absent when
    // cancelled.
    static std::optional<QString> showDialog(const FilePanelRequest& request);
};
