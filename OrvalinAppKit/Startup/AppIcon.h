#pragma once

#include <QIcon>

// The app's own icon, built into the program in every size it ships, so that
// its windows show it wherever the program runs from, installed or not.
class AppIcon {
public:
    AppIcon() = delete;

    static const QList<int>& sizes();
    static QIcon standard();
};
