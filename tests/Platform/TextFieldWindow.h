#pragma once

#include "Platform/Clipboard.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// A separate program with a focused text field (tests/Programs/TextFieldClient
// for Qt, GtkTextFieldClient for GTK 3), driven through its standard input.
class TextFieldWindow {
public:
    enum class Field { plain, password };
    enum class Toolkit { qt, gtk };

    // Starts the program and waits until its window is active; check isReady().
    // A password field only tells its text.
    explicit TextFieldWindow(Field field = Field::plain, Toolkit toolkit = Toolkit::qt);
    explicit TextFieldWindow(Toolkit toolkit) : TextFieldWindow(Field::plain, toolkit) {}
    ~TextFieldWindow();

    // Names the toolkit in a parametrised test's name.
    static std::string toolkitName(const ::testing::TestParamInfo<Toolkit>& toolkit)
    {
        return toolkit.param == Toolkit::qt ? "Qt" : "Gtk";
    }

    bool isReady() const { return m_pid != 0; }
    qint32 pid() const { return m_pid; }

    QString text();
    // The text once it shows `expected`, or as it is when waiting ends: typed
    // and inserted text reaches the field a moment after it was sent.
    QString settledText(const QString& expected);
    // The clipboard as this program sees it: every format and its data, less
    // the selection protocol's own targets.
    ClipboardItem clipboard();
    // The clipboard once it shows `expected`, or as it is when waiting ends: a
    // program learns of a new clipboard owner a moment after the change.
    ClipboardItem settledClipboard(const ClipboardItem& expected);
    void ownClipboard(const ClipboardItem& formats);
    // Owns the clipboard with the formats and one more, whose data the
    // program gives only after answering nothing for that long (Qt only).
    void ownClipboardStalling(const ClipboardItem& formats, const ClipboardItem& stalled,
                              std::chrono::milliseconds stall);
    void clearClipboard();
    // Fills the field with the text and selects all of it.
    void select(const QString& text);
    // Fills the field with the text and selects from the anchor to the cursor,
    // both counted in UTF-16 units.
    void select(const QString& text, int anchor, int cursor);
    // From now on the field drops inserted text and still reports success
    // (GTK only).
    void refuseInsertions();
    // From now on Ctrl+C copies the selection that long after the key (GTK only).
    void copyLate(std::chrono::milliseconds delay);
    // Keeps the program from answering anyone for that long.
    void hang(std::chrono::milliseconds duration);
    void grabKeyboard();
    void releaseKeyboard();
    // Asks the window manager to show the window full screen, or normally.
    void showFullScreen(bool fullScreen);

private:
    QByteArray request(const QByteArray& command);
    QByteArray nextLine();

    std::unique_ptr<QProcess> m_process;
    qint32 m_pid = 0;
};
