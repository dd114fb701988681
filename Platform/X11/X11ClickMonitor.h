#pragma once

#include "Platform/ClickMonitor.h"

#include <QObject>

#include <map>
#include <memory>

class QSocketNotifier;
typedef struct _XDisplay Display;

// Presses seen through the X input extension's raw button events on the root
// window: they reach us beside the app clicked, which keeps its click. Only
// button presses are asked for, never keys.
class X11ClickMonitor final : public QObject, public ClickMonitor {
public:
    X11ClickMonitor();
    ~X11ClickMonitor() override;

    std::optional<Handle> install(Handler handler) override;
    void remove(Handle handle) override;

private:
    bool connectOnce();
    void selectPresses(bool on);
    void readEvents();

    Display* m_display = nullptr;
    int m_inputOpcode = -1;
    bool m_connectTried = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<Handle, Handler> m_handlers;
    Handle m_next = 1;
};
