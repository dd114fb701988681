#pragma once

#include "Platform/LoginItem.h"

#include <QString>

// Starting at login as the desktops of Linux do it: an entry in the user's
// XDG autostart folder that starts this very program.
class XdgAutostart final : public LoginItem {
public:
    // `program` is the absolute path of the program to start.
    explicit XdgAutostart(QString program, QString folder = defaultFolder());

    bool isEnabled() const override;
    std::optional<QString> setEnabled(bool enabled) override;

    QString entryPath() const;
    static QString defaultFolder();
    // The entry's text; the program is quoted as an Exec key wants it.
    static QString entryText(const QString& program);
    static QString quotedForExec(const QString& program);

private:
    QString m_program;
    QString m_folder;
};
