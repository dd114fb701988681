#include "bench/SummonKeyPresser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <iterator>

SummonKeyPresser::SummonKeyPresser() : m_display(XOpenDisplay(nullptr))
{
    // At the first key the test extension sends, the X server switches
    // the keyboard to the extension's own device and tells every client
    // of a new keyboard map; a summon sent then was lost. A Shift goes
    // first.
    if (!m_display)
        return;
    const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
    XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
    XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
    XSync(m_display, False);
    // The app's own connection takes in the new map before any summon.
    const QDeadlineTimer settled(200);
    while (!settled.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

SummonKeyPresser::~SummonKeyPresser()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void SummonKeyPresser::press()
{
    const KeySym keys[] = {XK_Control_L, XK_Alt_L, XK_space};
    pressTogether(keys, int(std::size(keys)));
}

void SummonKeyPresser::pressEscape()
{
    const KeySym escape = XK_Escape;
    pressTogether(&escape, 1);
}

void SummonKeyPresser::pressTogether(const unsigned long* keys, int count)
{
    for (int i = 0; i < count; ++i)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keys[i]), True, CurrentTime);
    for (int i = count - 1; i >= 0; --i)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keys[i]), False, CurrentTime);
    XFlush(m_display);
}

void SummonKeyPresser::pointAt(int x, int y)
{
    XWarpPointer(m_display, None, DefaultRootWindow(m_display), 0, 0, 0, 0, x, y);
    XSync(m_display, False);
}

void SummonKeyPresser::pointAtScreen(std::optional<int> inset)
{
    const int width = DisplayWidth(m_display, DefaultScreen(m_display));
    const int height = DisplayHeight(m_display, DefaultScreen(m_display));
    pointAt(inset ? *inset : width / 2, height / 2);
}
