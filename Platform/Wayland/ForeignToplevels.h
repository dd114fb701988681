#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class WaylandConnection;
struct wl_array;
struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

// The desktop's toplevel windows as the foreign-toplevel protocol tells them:
// each one's app id, title and states, and which one is active.
class ForeignToplevels {
public:
    struct Toplevel {
        // Ours, stable while the window lives; never 0.
        quint64 id = 0;
        QString appID;
        QString title;
        bool activated = false;
        bool fullScreen = false;
        bool minimized = false;
    };

    explicit ForeignToplevels(WaylandConnection& connection);
    ~ForeignToplevels();
    ForeignToplevels(const ForeignToplevels&) = delete;
    ForeignToplevels& operator=(const ForeignToplevels&) = delete;

    bool isAvailable() const { return m_manager != nullptr; }

    // The active window, absent when none is (our own panel has no toplevel).
    std::optional<Toplevel> active() const;
    std::optional<Toplevel> byID(quint64 id) const;
    std::vector<Toplevel> all() const;
    // Asks the compositor to activate the window; false when it is gone.
    bool activate(quint64 id);
    // Milliseconds on `clock` when the active window last became active.
    std::optional<qint64> activeSince() const;
    // The window was active since `since` until our own panel borrowed the
    // keyboard: if it is the next to become active, it counts as active
    // since then, so that what it selected before still counts as its own.
    void resumeActiveSince(quint64 id, qint64 since);

    // The active window or a state of one changed.
    std::function<void()> onChange;

    // The clock activeSince() counts on; the selections share it.
    void setClock(const QElapsedTimer* clock) { m_clock = clock; }

private:
    struct Handle {
        Toplevel shown;
        Toplevel pending;
        qint64 activatedAt = 0;
    };

    static void toplevel(void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle);
    static void managerFinished(void* data, zwlr_foreign_toplevel_manager_v1*);
    static void title(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* title);
    static void appID(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* appID);
    static void state(void* data, zwlr_foreign_toplevel_handle_v1* handle, wl_array* states);
    static void done(void* data, zwlr_foreign_toplevel_handle_v1* handle);
    static void closed(void* data, zwlr_foreign_toplevel_handle_v1* handle);

    qint64 now() const { return m_clock ? m_clock->elapsed() : 0; }

    WaylandConnection& m_connection;
    zwlr_foreign_toplevel_manager_v1* m_manager = nullptr;
    std::map<zwlr_foreign_toplevel_handle_v1*, Handle> m_handles;
    quint64 m_nextID = 1;
    const QElapsedTimer* m_clock = nullptr;
    struct Resumed {
        quint64 id = 0;
        qint64 since = 0;
    };
    std::optional<Resumed> m_resumed;
    // The window that lost the active state last, while no other has it.
    std::optional<Resumed> m_leftForNone;
};
