#pragma once

#include "OrvalinCore/ImportExport/PromptLink.h"

#include <QSize>
#include <QWidget>

#include <optional>

class InstalledApplications;
class QLabel;
class QPushButton;
class QScrollArea;
class SharedPromptModel;

// The shared-prompt sheet's content: who it is from in a heading, what the
// link holds (its icon and name, for a workflow what clicking it does, and
// the prompt text or the workflow's target), and the buttons that keep it
// as a vanel or turn it down. Names and texts from the link are shown as
// they stand. A view over the model; Escape answers "No thanks".
class SharedPromptView final : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize leastSize{440, 260};
    static constexpr QSize idealSize{480, 360};

    SharedPromptView(SharedPromptModel& model, const InstalledApplications& applications,
                     QWidget* parent = nullptr);

    QSize sizeHint() const override { return idealSize; }

    static QString title(const std::optional<PromptLink::Shared>& shared);
    static QString subtitle(const std::optional<PromptLink::Shared>& shared);
    // The line above the target box; nothing for a prompt.
    static std::optional<QString> detailLine(ActionType action);
    // The app's name as the desktop's menus show it, or the id and a note
    // that no such app is installed here.
    static QString appName(const InstalledApplications& applications, const QString& id);
    // What the target box shows.
    static QString target(const InstalledApplications& applications, const PromptLink::Shared& shared);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeBody();
    QWidget* makeFooter();
    void refresh();

    SharedPromptModel& m_model;
    const InstalledApplications& m_applications;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_detail = nullptr;
    QLabel* m_target = nullptr;
    QPushButton* m_keep = nullptr;
};
