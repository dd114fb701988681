#pragma once

#include "OrvalinCore/Support/JsonValue.h"
#include "tests/Desktops/DesktopWindow.h"

#include <QDBusConnection>
#include <QPoint>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

// GNOME Shell as a test drives it: JavaScript run inside the shell through
// org.gnome.Shell.Eval (it runs with --unsafe-mode), which sees its windows
// and makes input through virtual devices of its own, as a user's hand would.
class GnomeShell {
public:
    // The scratch folder is one the shell sees at the same path (its session
    // folder): screenshots are written there first. The version is the
    // shell's major version, 43 or 48: their portal dialogs differ.
    GnomeShell(QDBusConnection bus, QString scratchFolder, int version);

    // The value of the script's last expression, as far as JSON carries it
    // (a script that ends in undefined gives null); nullopt with error(),
    // which holds the last call's error only.
    std::optional<JsonValue> eval(const QString& script);
    const QString& error() const { return m_error; }

    // Waits until the shell has started up, then hides the overview it starts
    // in and dismisses the notifications of its start (a session as root gets
    // one across the top of the screen).
    bool settle(std::chrono::milliseconds bound);

    bool movePointer(QPoint position);
    // Moves there and clicks; button 1 is the left one.
    bool click(QPoint position, int button = 1);
    // Presses the keys in turn and releases them in reverse, as a shortcut
    // (Control_L, Alt_L, space) is pressed; keysyms as X names them.
    bool pressKeys(const std::vector<quint32>& keysyms);

    // Its windows on screen, bottom of the stack first.
    std::vector<DesktopWindow> windows();

    // Answers the remote desktop portal's question ("Allow remote interaction")
    // once it shows, within the bound: allows with the switch and Share, or
    // cancels. False when no question showed or it stayed open.
    bool answerRemoteDesktopDialog(bool allow, std::chrono::milliseconds bound = std::chrono::seconds(20));
    // Answers GNOME 48's question before the global shortcuts portal binds
    // ("Add Keyboard Shortcuts"): Add, or Cancel.
    bool answerGlobalShortcutsDialog(bool allow, std::chrono::milliseconds bound = std::chrono::seconds(20));

    bool screenshot(const QString& pngFile);

private:
    bool evalUntil(const QString& condition, std::chrono::milliseconds bound);
    std::optional<DesktopWindow> shownWindow(const QString& appId);
    // Whether the app's window has the keyboard; if not, it is given it.
    bool hasKeyboard(const QString& appId);
    // Whether the dialog button there is lit up, as a suggested one is once
    // it can be pressed.
    bool isLit(QPoint button);
    bool sendInput(const QString& script);
    // Sets error() to the step that failed; false.
    bool failed(const QString& step);

    QDBusConnection m_bus;
    QString m_scratch;
    int m_version;
    QString m_error;
};
