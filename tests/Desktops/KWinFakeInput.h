#pragma once

#include <QPointF>
#include <QString>

#include <vector>

struct org_kde_kwin_fake_input;
struct wl_display;

// A pointer and keyboard of the test's own on KWin, through KWin's fake input
// protocol: what they do passes KWin's own shortcuts first, as a user's does.
// KWin offers that protocol only to a program whose desktop entry names it:
// the entry for the test's program goes into the session's applications
// folder before the first connection, which KWin looks for it by.
class KWinFakeInput {
public:
    KWinFakeInput(QString socket, QString applicationsFolder);
    ~KWinFakeInput();
    KWinFakeInput(const KWinFakeInput&) = delete;
    KWinFakeInput& operator=(const KWinFakeInput&) = delete;

    // A point of the desktop in logical pixels, y downward from its top.
    bool moveTo(QPointF point);
    bool press(Qt::MouseButton button);
    bool release(Qt::MouseButton button);
    // Presses the keys in turn, by their Linux input codes, then releases
    // them the other way round.
    bool pressKeys(const std::vector<quint32>& keyCodes);
    const QString& error() const { return m_error; }

private:
    bool connect();
    bool button(Qt::MouseButton button, bool pressed);
    bool key(quint32 keyCode, bool pressed);
    // Sent and taken by KWin.
    bool sent();
    void disconnect();

    QString m_socket;
    QString m_applications;
    QString m_error;
    wl_display* m_display = nullptr;
    org_kde_kwin_fake_input* m_input = nullptr;
};
