#pragma once

#include <QString>

#include <optional>
#include <vector>

// An application the desktop can start, as its menus list it.
struct DesktopApplication {
    // The desktop-file id, such as "org.gnome.TextEditor.desktop".
    QString id;
    QString name;
    // A theme icon name or an absolute image path; may be empty.
    QString icon;

    bool operator==(const DesktopApplication&) const = default;
};

// The applications installed for this user.
class InstalledApplications {
public:
    virtual ~InstalledApplications() = default;

    // Those the desktop's menus show, sorted by name.
    virtual std::vector<DesktopApplication> applications() const = 0;
    // The one with this id, also when menus hide it; nothing when none has it.
    virtual std::optional<DesktopApplication> application(const QString& id) const = 0;
};
