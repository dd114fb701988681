/*
 * Drives KWin from a test by running JavaScript inside it and getting the answer back over the
 * session bus. A script is written to a file, loaded and started through KWin's scripting
 * interface, and its answer comes in through the exported report() slot while run() waits. The
 * window list is built on run(), a screenshot is a bus call that hands KWin a pipe, and portal
 * permissions go to a store on the same bus. Pointer and keys go to the fake input object instead,
 * whose error text is copied here. m_error is not reset when a call begins, so read it right after
 * a failure.
 */
#include "tests/Desktops/KWin.h"

#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "tests/Desktops/KWinFakeInput.h"
#include "tests/Platform/EventLoopWait.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// In milliseconds, for one call on the bus. run() makes up to three such calls and a wait between
// them, so it can take longer than this.
constexpr int kwinCallBoundMs = 10000;

const QString kwinService = QStringLiteral("org.kde.KWin");
const QString reportPath = QStringLiteral("/org/orvalin/tests/KWinScriptReport");
// Must equal the "D-Bus Interface" class info in the header, as scripts address report() by it.
const QString reportInterface = QStringLiteral("org.orvalin.tests.KWinScriptReport");

// Adds the quotes and escapes, so any text can be pasted into a script: a"b becomes "a\"b".
QString quoted(const QString& text)
{
    // A JSON string is a JavaScript string literal.
    return QString::fromUtf8(JsonWriter::write(JsonValue(text)));
}

QDBusMessage scriptingCall(const QString& method, const QList<QVariant>& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"),
                                                       QStringLiteral("org.kde.kwin.Scripting"), method);
    call.setArguments(arguments);
    return call;
}

// Everything the other end writes into the pipe until it closes it, or
// nothing when it stops writing for the bound.
std::optional<QByteArray> readToEnd(int fd, std::chrono::milliseconds bound)
{
    QByteArray data;
    char buffer[65536];
    for (;;) {
        // The bound holds for each wait, not for the whole transfer: every chunk that arrives
        // starts it anew, so a slow but steady writer is not cut off.
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(bound.count())) <= 0)
            return std::nullopt;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0)
            return std::nullopt;
        // A read of zero bytes is the end of the pipe, which shows once no write end is open in
        // any process.
        if (got == 0)
            return data;
        data.append(buffer, got);
    }
}

} // namespace

KWin::KWin(QDBusConnection bus, QString scriptFolder, QString waylandSocket, QString applicationsFolder)
    : m_bus(std::move(bus))
    , m_folder(std::move(scriptFolder))
    , m_fakeInput(std::make_unique<KWinFakeInput>(std::move(waylandSocket), std::move(applicationsFolder)))
{
    // Exports the slots marked Q_SCRIPTABLE, here report(). When the path is already taken on this
    // connection this gives false, and run() then refuses to start a script whose answer could not
    // arrive.
    m_registered = m_bus.registerObject(reportPath, this, QDBusConnection::ExportScriptableSlots);
}

KWin::~KWin()
{
    // A path that another object holds must stay registered, so only our own registration is
    // undone.
    if (m_registered)
        m_bus.unregisterObject(reportPath);
}

void KWin::report(const QString& text)
{
    // Set from the event loop during the wait in run(). A second report that comes before that
    // wait ends replaces the first.
    m_reported = text;
}

std::optional<QString> KWin::run(const QString& script)
{
    if (!m_registered) {
        m_error = QStringLiteral("the harness could not take the scripts' reports on the bus");
        return std::nullopt;
    }
    // The counter gives each run its own plugin name and file, orvalin-test-1 and then
    // orvalin-test-2, so no script is loaded under an earlier one's name.
    const QString plugin = QStringLiteral("orvalin-test-%1").arg(++m_runs);
    const QString path = QDir(m_folder).filePath(plugin + QStringLiteral(".js"));
    QFile file(path);
    // The helper goes ahead of the caller's script. It calls this connection by its unique bus
    // name, so the answer reaches this process, and String() lets a script report a number too.
    const QString whole = QStringLiteral("function report(text) { callDBus(%1, %2, %3, \"report\", String(text)); }\n")
                              .arg(quoted(m_bus.baseService()), quoted(reportPath), quoted(reportInterface))
                          + script;
    if (!file.open(QIODevice::WriteOnly) || file.write(whole.toUtf8()) < 0) {
        m_error = QStringLiteral("the script could not be written to ") + path;
        return std::nullopt;
    }
    // Closing writes out what is still buffered; KWin, another process, opens the path next.
    file.close();
    // Emptied before the script can run, or the wait below would end at once with the previous
    // run's answer.
    m_reported.reset();
    const QDBusMessage loaded =
        m_bus.call(scriptingCall(QStringLiteral("loadScript"), {path, plugin}), QDBus::Block, kwinCallBoundMs);
    // A negative script number counts as a refusal, just as an error reply or an empty one does.
    if (loaded.type() != QDBusMessage::ReplyMessage || loaded.arguments().isEmpty()
        || loaded.arguments().at(0).toInt() < 0) {
        m_error = QStringLiteral("KWin did not load the script: ") + loaded.errorMessage();
        return std::nullopt;
    }
    // The reply is not looked at: a start that fails shows as a missing report after the wait.
    m_bus.call(scriptingCall(QStringLiteral("start"), {}), QDBus::Block, kwinCallBoundMs);
    waitUntil([&] { return m_reported.has_value(); });
    // Unloaded with or without a report, so that a silent script does not stay in KWin.
    m_bus.call(scriptingCall(QStringLiteral("unloadScript"), {plugin}), QDBus::Block, kwinCallBoundMs);
    if (!m_reported)
        m_error = QStringLiteral("the script reported nothing (KWin's log says why)");
    return m_reported;
}

std::vector<DesktopWindow> KWin::windows()
{
    // KWin 6 lists the stack; KWin 5 gives each client its place in it.
    const std::optional<QString> answer = run(QStringLiteral(R"(
const active = workspace.activeWindow || workspace.activeClient;
const stack = workspace.stackingOrder
    || workspace.clientList().slice().sort((a, b) => a.stackingOrder - b.stackingOrder);
report(JSON.stringify(stack.map(w => ({
    title: String(w.caption || ""), appId: String(w.desktopFileName || w.resourceClass || ""), pid: w.pid,
    x: w.frameGeometry.x, y: w.frameGeometry.y, width: w.frameGeometry.width, height: w.frameGeometry.height,
    focused: w === active}))));
)"));
    // A failed run and an unreadable answer both end as an empty list, the same as a desktop
    // without windows; the reason is then in m_error.
    const std::optional<JsonValue> list = answer ? JsonValue::parse(answer->toUtf8(), &m_error) : std::nullopt;
    return list ? DesktopWindow::listFrom(*list) : std::vector<DesktopWindow>();
}

bool KWin::allowRemoteDesktop(const QString& appId)
{
    // The arguments are the table, whether to create it when it is missing, the entry's id, the
    // app and its permissions.
    return callPermissionStore(QStringLiteral("SetPermission"),
                               {QStringLiteral("kde-authorized"), true, QStringLiteral("remote-desktop"), appId,
                                QStringList{QStringLiteral("yes")}});
}

bool KWin::withdrawRemoteDesktop(const QString& appId)
{
    // Names the same table, id and app as allowRemoteDesktop(), so it takes away the entry made
    // there.
    return callPermissionStore(QStringLiteral("DeletePermission"),
                               {QStringLiteral("kde-authorized"), QStringLiteral("remote-desktop"), appId});
}

bool KWin::callPermissionStore(const QString& method, const QList<QVariant>& arguments)
{
    const QString store = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
    QDBusMessage call = QDBusMessage::createMethodCall(
        store, QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"), store, method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kwinCallBoundMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        m_error = reply.errorMessage();
        return false;
    }
    return true;
}

bool KWin::screenshot(const QString& pngFile)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        m_error = QStringLiteral("no pipe for the screenshot");
        return false;
    }
    // Filled inside the block and read after it. The block ends the lives of the message and of
    // writeEnd, which hold duplicates of the write end; with one still open, readToEnd() would
    // wait in vain for the end.
    QVariantMap results;
    {
        // KWin writes the raw image into the pipe's end it is given, then
        // closes it; ours must be closed too before the end shows.
        const QDBusUnixFileDescriptor writeEnd(ends[1]);
        ::close(ends[1]);
        QDBusMessage call = QDBusMessage::createMethodCall(kwinService, QStringLiteral("/org/kde/KWin/ScreenShot2"),
                                                           QStringLiteral("org.kde.KWin.ScreenShot2"),
                                                           QStringLiteral("CaptureActiveScreen"));
        call.setArguments({QVariantMap{{QStringLiteral("include-cursor"), false}}, QVariant::fromValue(writeEnd)});
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, kwinCallBoundMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            ::close(ends[0]);
            m_error = QStringLiteral("KWin took no screenshot: ") + reply.errorMessage();
            return false;
        }
        // The reply only describes the image; its pixels come through the pipe.
        results = qdbus_cast<QVariantMap>(reply.arguments().at(0));
    }
    const std::optional<QByteArray> data = readToEnd(ends[0], 10s);
    ::close(ends[0]);
    const int width = results.value(QStringLiteral("width")).toInt();
    const int height = results.value(QStringLiteral("height")).toInt();
    const int stride = results.value(QStringLiteral("stride")).toInt();
    const auto format = static_cast<QImage::Format>(results.value(QStringLiteral("format")).toInt());
    // Checked before QImage reads the bytes. A row takes stride bytes, padding included: a stride
    // of 7680 and a height of 1080 need at least 8294400 bytes. The product is made in qsizetype,
    // so it does not overflow an int.
    if (!data || width <= 0 || height <= 0 || data->size() < qsizetype(stride) * height) {
        m_error = QStringLiteral("KWin's screenshot came short");
        return false;
    }
    // This image only borrows the bytes, so data has to outlive it.
    const QImage image(reinterpret_cast<const uchar*>(data->constData()), width, height, stride, format);
    return image.copy().save(pngFile, "PNG");
}

bool KWin::movePointer(QPointF position)
{
    if (m_fakeInput->moveTo(position))
        return true;
    m_error = m_fakeInput->error();
    return false;
}

bool KWin::click(QPointF position, Qt::MouseButton button)
{
    // Stops at the first step that fails: nothing is pressed unless the pointer got there.
    if (movePointer(position) && m_fakeInput->press(button) && m_fakeInput->release(button))
        return true;
    m_error = m_fakeInput->error();
    return false;
}

bool KWin::pressKeys(const std::vector<quint32>& keyCodes)
{
    if (m_fakeInput->pressKeys(keyCodes))
        return true;
    m_error = m_fakeInput->error();
    return false;
}
