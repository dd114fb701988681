/*
 * Turns the shell's parsed JSON answer into window records, filling missing members with defaults
 * so that no entry is dropped.
 */
#include "tests/Desktops/DesktopWindow.h"

#include "OrvalinCore/Support/JsonValue.h"

namespace {

int number(const JsonValue& item, QStringView key)
{
    const JsonValue* member = item.member(key);
    // The cast cuts fractions toward zero: 12.7 becomes 12, -0.5 becomes 0.
    return member ? static_cast<int>(member->toDouble().value_or(0)) : 0;
}

} // namespace

std::vector<DesktopWindow> DesktopWindow::listFrom(const JsonValue& list)
{
    std::vector<DesktopWindow> windows;
    // The list's order is kept: GNOME's is bottom first, and the stacking test takes the last
    // entry as topmost.
    for (const JsonValue& item : list.array()) {
        DesktopWindow window;
        window.title = item.stringMember(u"title").value_or(QString());
        window.appId = item.stringMember(u"appId").value_or(QString());
        window.pid = number(item, u"pid");
        window.frame = QRect(number(item, u"x"), number(item, u"y"), number(item, u"width"), number(item, u"height"));
        const JsonValue* focused = item.member(u"focused");
        window.focused = focused && focused->toBool().value_or(false);
        windows.push_back(window);
    }
    return windows;
}
