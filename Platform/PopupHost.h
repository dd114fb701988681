#pragma once

#include <QRect>
#include <Qt>

#include <functional>

class QWindow;

// Where the desktop places a popup only beside a window it knows (a layer of
// a wlroots compositor, which tiles any other window it is shown), this makes
// a window that is about to show a popup of another: the desktop puts it
// beside its anchor and keeps it on the screen, gives the pointer only to
// this program's windows while it is open, and closes it on a press in
// another program's window.
class PopupHost {
public:
    // How a popup stands to its anchor: a context menu opens below and after
    // the pressed point, a submenu after its item; either goes to the other
    // side where the screen ends.
    enum class Placement { atPoint, besideItem };

    virtual ~PopupHost() = default;
    // The flags a popup's window needs from its making.
    virtual Qt::WindowFlags windowFlags() const = 0;
    // Called each time `popup` is about to be shown, at `size` (its window
    // takes its size only as it shows). `parent`: the panel's window or a
    // window shown here; `anchor`: in `parent`'s own pixels; `direction`:
    // which way "after" is. `dismissed` runs when the desktop closed the
    // popup. False when `parent` is neither.
    virtual bool attach(QWindow& popup, const QSize& size, QWindow& parent, const QRect& anchor,
                        Placement placement, Qt::LayoutDirection direction, std::function<void()> dismissed) = 0;
};
