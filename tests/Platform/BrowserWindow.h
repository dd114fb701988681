#pragma once

#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/Support/TemporaryFolder.h"

#include <QProcess>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Firefox from the distribution, with a fresh profile that opens no page of
// its own and reaches no network, showing one page of a local server: a
// textarea and a contenteditable block, as chat pages have. The page takes its
// field's text and selection from the server and shows the field's text in its
// title, so the text is read through the window's name, with nothing of ours
// inside the browser.
class BrowserWindow {
public:
    enum class Field { textArea, editable };

    // How the page's window is found, read and brought to the front: through
    // the X server unless another desktop is given (a Wayland compositor's).
    struct Desk {
        // The page's window, 0 while none shows.
        std::function<quint64()> findPage;
        std::function<QString(quint64 window)> title;
        std::function<bool(quint64 window)> bringToFront;
    };

    // Starts the browser and waits until the page shows; check isReady(). With
    // `accessible`, it joins the accessibility bus of its session.
    explicit BrowserWindow(bool accessible, std::optional<Desk> desk = std::nullopt);
    ~BrowserWindow();
    BrowserWindow(const BrowserWindow&) = delete;
    BrowserWindow& operator=(const BrowserWindow&) = delete;

    // Why there is no browser here; empty when there is one.
    static QString absentBecause();
    static const char* fieldName(Field field) { return field == Field::textArea ? "textarea" : "contenteditable"; }

    bool isReady() const { return m_window != 0; }
    qint32 pid() const { return m_pid; }

    // Brings the window to the front, waits until it is there, fills the
    // field with the text, focuses it and selects from the anchor to the
    // cursor, both counted in UTF-16 units; false when the page did not show it.
    bool select(Field field, const QString& text, int anchor, int cursor);
    // The field's text as the title shows it; absent when the title is not
    // the page's.
    std::optional<QString> text();
    // The text once it shows `expected`, or as it is when waiting ends.
    std::optional<QString> settledText(const QString& expected);

private:
    struct Shown {
        int command = -1;
        QString text;
    };

    void writeProfile() const;
    QString pageAddress();
    std::optional<Shown> shown();
    bool bringToFront();

    TemporaryFolder m_folder;
    LocalHttpServer m_server;
    std::unique_ptr<QProcess> m_process;
    qint32 m_pid = 0;
    std::optional<Desk> m_desk;
    unsigned long m_window = 0;
    int m_lastCommand = 0;
};
