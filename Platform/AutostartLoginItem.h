#pragma once

#include "Platform/LoginItem.h"

#include <QString>
#include <QStringList>

// The app's entry in the desktop's autostart folder: its file there starts the
// app at login, and removing it stops that. An entry that the desktop's own
// settings switched off ("Hidden=true") counts as off.
//
// The entry is named after the app's id; one an earlier version wrote under
// the program's name still starts the app, counts as the entry while no
// newer one is there, and gives way to it.
class AutostartLoginItem final : public LoginItem {
public:
    static const QString fileName;
    static inline const QString earlierFileName = QStringLiteral("orvalin.desktop");

    // `folder` empty: the user's autostart folder under XDG_CONFIG_HOME.
    AutostartLoginItem(QString program, QStringList arguments = {}, QString folder = {});

    bool isEnabled() const override;
    bool enable() override;
    bool disable() override;

    QString path() const;
    QString earlierPath() const;
    // The entry's text for a program and its arguments.
    static QByteArray entryText(const QString& program, const QStringList& arguments);
    static QString userFolder();

private:
    QString m_program;
    QStringList m_arguments;
    QString m_folder;
};
