#pragma once

#include <QObject>

#include <functional>

// Ctrl+Q quits from any window of the app, the walkthrough, the editor and the
// report windows included, as the window with the menu bar does. A modal
// question on screen keeps the key.
class QuitKey final : public QObject {
    Q_OBJECT
public:
    // Watches the application's key presses while it lives.
    explicit QuitKey(std::function<void()> quit);
    ~QuitKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_quit;
};
