#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

// Presses keys and buttons the way a person would, through the X server's
// test extension.
inline void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(10'000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Keys or a button pressed through xdotool and held until let go, or until
// the scope ends: a test that fails while holding them must not leave them
// down for the tests after it.
class XdotoolHeld {
public:
    // In xdotool's words ("ctrl+alt+space"). The key is let go before its
    // modifiers: held past the repeat delay it repeats, and a repeat after
    // Ctrl is up is Alt+Space, on which openbox opens its window menu and
    // keeps the keyboard.
    static XdotoolHeld keys(const QString& keys)
    {
        QStringList keysUp = keys.split(u'+');
        std::reverse(keysUp.begin(), keysUp.end());
        return {{QStringLiteral("keydown"), keys}, {QStringLiteral("keyup"), keysUp.join(u'+')}};
    }
    static XdotoolHeld button(int button)
    {
        return {{QStringLiteral("mousedown"), QString::number(button)},
                {QStringLiteral("mouseup"), QString::number(button)}};
    }
    ~XdotoolHeld() { letGo(); }
    XdotoolHeld(const XdotoolHeld&) = delete;
    XdotoolHeld& operator=(const XdotoolHeld&) = delete;

    void letGo()
    {
        if (std::exchange(m_held, false))
            xdotool(m_up);
    }

private:
    XdotoolHeld(const QStringList& down, QStringList up) : m_up(std::move(up)) { xdotool(down); }

    QStringList m_up;
    bool m_held = true;
};
