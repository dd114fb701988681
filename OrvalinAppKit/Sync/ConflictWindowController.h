#pragma once

#include <memory>

class ConflictModel;
class QWidget;

// The small "Sync" window that asks sync's questions, page by page, over the
// sync coordinator's model. It is made on the first show and kept: closing it
// only hides it, and the next show brings back the same window on the page the
// model stands on.
class ConflictWindowController {
public:
    explicit ConflictWindowController(ConflictModel& model);
    ~ConflictWindowController();
    ConflictWindowController(const ConflictWindowController&) = delete;
    ConflictWindowController& operator=(const ConflictWindowController&) = delete;

    // Nothing while the model has no page.
    void show();
    void hide();

    // Absent until the first show.
    QWidget* window() const { return m_window.get(); }

private:
    void makeWindow();

    ConflictModel& m_model;
    std::unique_ptr<QWidget> m_window;
};
