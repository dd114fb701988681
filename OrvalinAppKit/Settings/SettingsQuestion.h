#pragma once

#include <QString>
#include <QStringList>

// A modal alert of the settings window; its first button is the yes.
struct SettingsQuestion {
    bool warning = false;
    QString message;
    QString informative;
    QStringList buttons;
};
