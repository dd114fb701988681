#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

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
    // `down` and `up` are xdotool's commands ("keydown" and "keyup"), `what`
    // its keys or button.
    XdotoolHeld(QString down, QString up, QString what) : m_up(std::move(up)), m_what(std::move(what))
    {
        xdotool({down, m_what});
    }
    static XdotoolHeld keys(const QString& keys)
    {
        return {QStringLiteral("keydown"), QStringLiteral("keyup"), keys};
    }
    static XdotoolHeld button(int button)
    {
        return {QStringLiteral("mousedown"), QStringLiteral("mouseup"), QString::number(button)};
    }
    ~XdotoolHeld() { letGo(); }
    XdotoolHeld(const XdotoolHeld&) = delete;
    XdotoolHeld& operator=(const XdotoolHeld&) = delete;

    void letGo()
    {
        if (std::exchange(m_held, false))
            xdotool({m_up, m_what});
    }

private:
    QString m_up;
    QString m_what;
    bool m_held = true;
};
