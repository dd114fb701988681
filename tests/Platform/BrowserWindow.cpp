/*
 * Runs Firefox with a profile of its own on a page from a local server, so that a test can set a
 * field's text and selection and read the text back. Commands go in over HTTP: select() changes
 * the answer of /command, and the page's polling loop fetches and applies it. State comes out
 * through the window title, which the page keeps up to date and shown() parses. A command number
 * travels both ways and tells select() when its own command has been applied. When a Desk is
 * given, it finds, raises and reads the window in place of the X11 tools.
 */
#include "tests/Platform/BrowserWindow.h"

#include "Platform/X11/X11AppActivator.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/ProgramOutput.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A first start builds the profile; on a loaded machine that takes a while.
constexpr std::chrono::seconds browserStartBound{60};
constexpr std::chrono::seconds quitBound{10};

// The page asks the server for its next command every few milliseconds:
// "<id> <field id> <anchor> <cursor> <base64 of the UTF-8 text>". The title
// is "[[<id of the command shown> <the field's text, percent-encoded>]]".
const QByteArray page = R"html(<!doctype html>
<meta charset="utf-8">
<title>[[0 ]]</title>
<style>textarea, div { display: block; width: 90%; height: 8em; font: 16px sans-serif; border: 1px solid; }</style>
<textarea id="textArea"></textarea>
<div id="editable" contenteditable="true"></div>
<script>
let shown = 0;
let field = document.getElementById('textArea');
const valueOf = f => f.tagName === 'TEXTAREA' ? f.value : f.innerText;
function mirror() {
  const title = '[[' + shown + ' ' + encodeURIComponent(valueOf(field)) + ']]';
  if (document.title !== title) document.title = title;
}
function decoded(base64) {
  return new TextDecoder().decode(Uint8Array.from(atob(base64), c => c.charCodeAt(0)));
}
function apply(command) {
  const [id, fieldID, anchor, cursor, base64] = command.split(' ');
  field = document.getElementById(fieldID);
  const text = decoded(base64 || '');
  const [a, c] = [Number(anchor), Number(cursor)];
  if (field.tagName === 'TEXTAREA') {
    field.value = text;
    field.focus();
    field.setSelectionRange(Math.min(a, c), Math.max(a, c), a <= c ? 'forward' : 'backward');
  } else {
    field.textContent = text;
    field.focus();
    const node = field.firstChild || field;
    getSelection().setBaseAndExtent(node, a, node, c);
  }
  shown = Number(id);
  mirror();
}
async function poll() {
  for (;;) {
    try {
      const reply = await fetch('/command', {cache: 'no-store'});
      const command = reply.status === 200 ? await reply.text() : '';
      if (command && Number(command.split(' ')[0]) !== shown) apply(command);
    } catch (e) {}
    mirror();
    await new Promise(done => setTimeout(done, 20));
  }
}
document.getElementById('textArea').focus();
poll();
</script>
)html";

// Nothing of the first run, no updates, no reports; every address but the
// local server's goes to a proxy that is not there.
const QByteArray preferences = R"js(
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("trailhead.firstrun.didSeeAboutWelcome", true);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("datareporting.healthreport.uploadEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.auto", false);
user_pref("app.update.enabled", false);
user_pref("app.normandy.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("browser.search.update", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("toolkit.startup.max_resumed_crashes", -1);
user_pref("browser.tabs.warnOnClose", false);
user_pref("network.proxy.type", 1);
user_pref("network.proxy.http", "127.0.0.1");
user_pref("network.proxy.http_port", 9);
user_pref("network.proxy.ssl", "127.0.0.1");
user_pref("network.proxy.ssl_port", 9);
user_pref("network.proxy.share_proxy_settings", true);
user_pref("network.proxy.allow_hijacking_localhost", false);
user_pref("accessibility.force_disabled", 0);
)js";

// The first name found wins, so firefox-esr is preferred where both are installed. Empty when
// neither is.
QString browserProgram()
{
    for (const QString& name : {QStringLiteral("firefox-esr"), QStringLiteral("firefox")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

// An empty answer means a browser can be tried; otherwise the text is the reason a test gives for
// skipping.
QString BrowserWindow::absentBecause()
{
    if (browserProgram().isEmpty())
        return QStringLiteral("Firefox is not installed (firefox-esr)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed");
    return {};
}

// Blocks until the page's window is found, the browser exits or the start bound runs out. Failures
// are added to the running test, not thrown, so the object exists either way.
BrowserWindow::BrowserWindow(bool accessible, std::optional<Desk> desk)
    : m_process(std::make_unique<QProcess>())
    , m_desk(std::move(desk))
{
    writeProfile();
    m_server.route("/", {200, {{"Content-Type", "text/html; charset=utf-8"}}, page});
    // The page takes only a 200 answer as a command, so with this 204 it stays at command 0 until
    // the first select().
    m_server.route("/command", {204, {}, {}});

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the browser's files out of the user's own home.
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    environment.insert(QStringLiteral("MOZ_CRASHREPORTER_DISABLE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("MOZ_DISABLE_AUTO_SAFE_MODE"), QStringLiteral("1"));
    // Firefox looks at this when it starts, so it cannot be switched on later for a running
    // browser.
    if (accessible)
        environment.insert(QStringLiteral("GNOME_ACCESSIBILITY"), QStringLiteral("1"));
    m_process->setProcessEnvironment(environment);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(m_folder.filePath(QStringLiteral("browser.log")));
    // Without the first two options a Firefox that is already running could open the address
    // itself, and the process started here would end without a window.
    m_process->start(browserProgram(), {QStringLiteral("--no-remote"), QStringLiteral("--new-instance"),
                                        QStringLiteral("--profile"), m_folder.filePath(QStringLiteral("profile")),
                                        pageAddress()});
    if (!m_process->waitForStarted()) {
        ADD_FAILURE() << "Firefox did not start: " << m_process->errorString().toStdString();
        return;
    }
    // bringToFront() activates by this pid and compares the front app with it, so the started
    // process must be the one that owns the window.
    m_pid = static_cast<qint32>(m_process->processId());
    // The wait also ends when the browser exits, so a crash at start does not cost the full
    // minute. It then counts as a success with no window, which is why m_window is checked again
    // below.
    const bool shows = waitUntil(
        [&] {
            if (m_desk) {
                m_window = m_desk->findPage();
                return m_window != 0 || m_process->state() == QProcess::NotRunning;
            }
            const QStringList windows =
                programOutput(QStringLiteral("xdotool"),
                              {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                               QString::number(m_pid), QStringLiteral("--name"), QStringLiteral("^\\[\\[")})
                    .split(u'\n', Qt::SkipEmptyParts);
            // Output that is not a number becomes 0, which counts as not found yet, and the search
            // is repeated.
            if (!windows.isEmpty())
                m_window = windows.front().toULong();
            return m_window != 0 || m_process->state() == QProcess::NotRunning;
        },
        browserStartBound);
    if (!shows || m_window == 0)
        ADD_FAILURE() << "Firefox did not show the page: "
                      << m_folder.read(QStringLiteral("browser.log")).right(2000).toStdString();
}

// Asks the browser to quit first and kills it only after quitBound. The last wait lets the process
// end before the members, the folder with its profile among them, are destroyed.
BrowserWindow::~BrowserWindow()
{
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!waitUntil([&] { return m_process->state() == QProcess::NotRunning; }, quitBound))
        m_process->kill();
    m_process->waitForFinished(2000);
}

// Has to run before the process starts, because Firefox reads user.js from the profile folder at
// startup.
void BrowserWindow::writeProfile() const
{
    m_folder.write(QStringLiteral("profile/user.js"), preferences);
}

QString BrowserWindow::pageAddress()
{
    return m_server.url(QStringLiteral("/")).toString();
}

bool BrowserWindow::bringToFront()
{
    if (m_desk)
        return m_desk->bringToFront(m_window);
    X11AppActivator activator;
    if (!activator.activate(m_pid, m_window))
        return false;
    // An accepted activation does not prove that the window is in front, so the front app's pid is
    // compared as well.
    const auto front = frontWhenItIs(m_pid);
    return front && front->pid == m_pid;
}

// Offsets count UTF-16 units, in Qt as in the page's script. In "Please fix teh spelling", 11 and
// 14 select "teh"; 14 and 11 select the same word backward, with the cursor before the "t".
bool BrowserWindow::select(Field field, const QString& text, int anchor, int cursor)
{
    if (!bringToFront())
        return false;
    // The page ignores a command whose number it already shows, so a fresh number makes it apply
    // even the same text and selection again.
    const int command = ++m_lastCommand;
    // These must match the element ids in the page, which looks the field up by them.
    const QByteArray fieldID = field == Field::textArea ? "textArea" : "editable";
    // The page splits the command at spaces, and base64 keeps the text's own spaces and line
    // breaks out of it. Command 7 selecting all of "abc" reads "7 textArea 0 3 YWJj". The route
    // keeps giving this answer until the next select().
    m_server.route("/command", {200,
                                {{"Content-Type", "text/plain"}},
                                QByteArray::number(command) + ' ' + fieldID + ' ' + QByteArray::number(anchor) + ' '
                                    + QByteArray::number(cursor) + ' ' + text.toUtf8().toBase64()});
    std::optional<Shown> seen;
    // The title does not carry the selection, but the page raises its number only after setting
    // it, so a matching number covers the selection too. The text check shows that the field holds
    // what was sent.
    return waitUntil([&] {
        seen = shown();
        return seen && seen->command == command && seen->text == text;
    });
}

// No value means the title could not be read; an empty field gives an empty string instead.
std::optional<QString> BrowserWindow::text()
{
    const std::optional<Shown> seen = shown();
    if (!seen)
        return std::nullopt;
    return seen->text;
}

// Returns the last text seen even when the wait runs out, so a failed comparison shows what the
// field really held.
std::optional<QString> BrowserWindow::settledText(const QString& expected)
{
    std::optional<QString> seen;
    waitUntil([&] { return (seen = text()) == expected; });
    return seen;
}

std::optional<BrowserWindow::Shown> BrowserWindow::shown()
{
    // The page percent-encodes the text, so a "]" in it arrives as %5D and cannot end the match
    // early. "[[3 a%20b]]" gives command 3 and the text "a b". The pattern is not anchored, so
    // anything the browser adds after the page's title does no harm.
    static const QRegularExpression title(QStringLiteral("\\[\\[(\\d+) ([^\\]]*)\\]\\]"));
    // Asks for this window's title by its id, so the text can be read while another window is in
    // front.
    const QString name =
        m_desk ? m_desk->title(m_window)
               : programOutput(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(m_window)});
    const QRegularExpressionMatch match = title.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return Shown{match.captured(1).toInt(), QUrl::fromPercentEncoding(match.captured(2).toUtf8())};
}
