// A window with a focused text field, driven line by line on standard input,
// that the platform tests insert text into. Answers go to standard output, one
// line each; texts travel as Base64 so that line breaks survive.
//
//   text                  -> "text <b64>"          what the field holds
//   clipboard             -> "clipboard <f>=<d> ..." every format, sorted
//   own <f>=<d> ...       -> "owned"               takes the clipboard
//   own-stalling <ms> <f>=<d> ... -> "owned"       takes the clipboard; asked
//                                                  for its last type, answers
//                                                  nothing that long first
//   clear-clipboard       -> "cleared"
//   select <b64>          -> "selected"            holds the text, all selected
//   select <b64> <a> <c>  -> "selected"            holds the text, anchor a and
//                                                  cursor c in UTF-16 units
//   grab / ungrab         -> "grabbed" / "ungrabbed" the keyboard
//   hang <ms>             -> "hanging"             then answers nothing that long
//   full-screen / normal  -> "full-screen" / "normal" asks the window manager
//                                                  for full screen, or back
// At start it prints "ready <pid>" once its window is active and focused.
// With --password the window is a one-line password field instead, and only
// "text" and "hang" apply to it.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTextCursor>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void reply(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray describeClipboard()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QStringList formats = data ? data->formats() : QStringList();
    formats.sort();
    QByteArray line = "clipboard";
    for (const QString& format : formats)
        line += ' ' + format.toUtf8().toBase64() + '=' + data->data(format).toBase64();
    return line;
}

// Contents whose one type is given only after a wait that holds up the whole
// program, as a program busy with its work would.
class StallingMimeData final : public QMimeData {
public:
    StallingMimeData(QString stalled, unsigned long milliseconds)
        : m_stalled(std::move(stalled)), m_milliseconds(milliseconds)
    {
    }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (mimeType == m_stalled)
            QThread::msleep(m_milliseconds);
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    QString m_stalled;
    unsigned long m_milliseconds;
};

void ownClipboard(const QList<QByteArray>& pairs, unsigned long stall = 0)
{
    const QString last = pairs.isEmpty()
        ? QString()
        : QString::fromUtf8(QByteArray::fromBase64(pairs.back().left(pairs.back().indexOf('='))));
    QMimeData* data = stall ? new StallingMimeData(last, stall) : new QMimeData;
    for (const QByteArray& pair : pairs) {
        const qsizetype equals = pair.indexOf('=');
        data->setData(QString::fromUtf8(QByteArray::fromBase64(pair.left(equals))),
                      QByteArray::fromBase64(pair.mid(equals + 1)));
    }
    QApplication::clipboard()->setMimeData(data);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OrvalinTextField"));

    const bool password = QApplication::arguments().contains(QStringLiteral("--password"));
    QPlainTextEdit field;
    QLineEdit passwordField;
    passwordField.setEchoMode(QLineEdit::Password);
    QWidget& window = password ? static_cast<QWidget&>(passwordField) : field;
    window.setWindowTitle(QStringLiteral("Orvalin test field"));
    window.resize(400, 200);
    window.show();

    QTimer readiness;
    readiness.setInterval(10);
    QObject::connect(&readiness, &QTimer::timeout, [&] {
        if (window.isActiveWindow() && window.hasFocus()) {
            readiness.stop();
            reply("ready " + QByteArray::number(QApplication::applicationPid()));
        }
    });
    readiness.start();

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            QApplication::quit();
            return;
        }
        pending.append(buffer, count);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QList<QByteArray> words = pending.left(end).split(' ');
            pending.remove(0, end + 1);
            const QByteArray& command = words.front();
            if (command == "text")
                reply("text " + (password ? passwordField.text() : field.toPlainText()).toUtf8().toBase64());
            else if (command == "clipboard")
                reply(describeClipboard());
            else if (command == "own") {
                ownClipboard(words.mid(1));
                reply("owned");
            } else if (command == "own-stalling" && words.size() > 2) {
                ownClipboard(words.mid(2), words[1].toULong());
                reply("owned");
            } else if (command == "select" && words.size() == 2) {
                field.setPlainText(QString::fromUtf8(QByteArray::fromBase64(words[1])));
                field.selectAll();
                reply("selected");
            } else if (command == "clear-clipboard") {
                QApplication::clipboard()->clear();
                reply("cleared");
            } else if (command == "grab") {
                field.grabKeyboard();
                reply("grabbed");
            } else if (command == "select" && words.size() == 4) {
                field.setPlainText(QString::fromUtf8(QByteArray::fromBase64(words[1])));
                QTextCursor cursor = field.textCursor();
                cursor.setPosition(words[2].toInt());
                cursor.setPosition(words[3].toInt(), QTextCursor::KeepAnchor);
                field.setTextCursor(cursor);
                reply("selected");
            } else if (command == "hang" && words.size() == 2) {
                reply("hanging");
                QThread::msleep(words[1].toULong());
            } else if (command == "full-screen") {
                window.showFullScreen();
                reply("full-screen");
            } else if (command == "normal") {
                window.showNormal();
                reply("normal");
            } else if (command == "ungrab") {
                field.releaseKeyboard();
                reply("ungrabbed");
            } else {
                reply("unknown " + command);
            }
        }
    });
    return app.exec();
}
