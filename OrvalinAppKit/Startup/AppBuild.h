#pragma once

#include <QString>

// The build this program was made as, which the tray menu and the reports
// name beside the version: the packager's number, else the count of commits
// it was built from.
class AppBuild {
public:
    AppBuild() = delete;

    // "?" when the program was built without one.
    static QString number();
};
