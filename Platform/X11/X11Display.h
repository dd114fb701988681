#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

typedef struct _XDisplay Display;
typedef struct xcb_connection_t xcb_connection_t;

// The process's own Xlib connection for the platform services, apart from
// Qt's, with the few property reads they share. X errors (a window that went
// away between two requests) are answered as "nothing there", never fatal.
class X11Display {
public:
    static X11Display& shared();

    // Absent when no X server could be reached.
    Display* display() const { return m_display; }
    unsigned long root() const;
    unsigned long atom(const char* name) const;

    std::optional<unsigned long> windowProperty(unsigned long window, const char* name) const;
    std::optional<unsigned long> cardinalProperty(unsigned long window, const char* name) const;
    std::vector<unsigned long> windowListProperty(unsigned long window, const char* name) const;
    // The window that owns a selection ("CLIPBOARD", "PRIMARY"), absent when
    // none does.
    std::optional<unsigned long> selectionOwner(const char* selection) const;
    // Whether two windows were made by the same client connection, which is
    // one program in practice.
    bool sameClient(unsigned long window, unsigned long other) const;
    // Touches a property of the window, so that its owner gets a notice that
    // carries the server's current time.
    void touchProperty(unsigned long window, const char* name) const;
    // WM_CLASS: the instance name and the class name.
    std::optional<std::pair<QString, QString>> windowClass(unsigned long window) const;

    // Where the pointer is on the root window and which buttons and
    // modifiers are held (the X core state mask), through any connection.
    struct Pointer {
        int rootX = 0;
        int rootY = 0;
        unsigned int state = 0;
    };
    static std::optional<Pointer> pointer(Display* display);
    // Qt's own connection, which its windows' requests go through; null off X11.
    static xcb_connection_t* qtConnection();

    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

private:
    X11Display();
    ~X11Display();
    std::vector<unsigned long> longsProperty(unsigned long window, const char* name,
                                             unsigned long type) const;

    Display* m_display = nullptr;
    unsigned long m_clientMask = 0;
};
