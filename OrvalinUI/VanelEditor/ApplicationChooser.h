#pragma once

#include "Platform/InstalledApplications.h"

#include <QDialog>

#include <optional>
#include <vector>

class QListWidget;
class QPushButton;

// Lists the installed applications by name and icon; the user picks one.
class ApplicationChooser final : public QDialog {
    Q_OBJECT

public:
    ApplicationChooser(std::vector<DesktopApplication> applications, QWidget* parent = nullptr);

    // The desktop-file id of the highlighted application.
    std::optional<QString> chosenID() const;
    QListWidget& list() const { return *m_list; }

    // Runs the chooser modally; the id of the picked application, or nothing.
    static std::optional<QString> choose(std::vector<DesktopApplication> applications, QWidget* parent);

private:
    std::vector<DesktopApplication> m_applications;
    QListWidget* m_list;
    QPushButton* m_choose;
};
