#include "Platform/SystemClipboard.h"

#include "Platform/ClipboardFormats.h"
#include "Platform/X11/X11ClipboardKeeper.h"
#include "Platform/X11/X11Display.h"
#include "Platform/X11/X11SelectionOwner.h"
#include "Platform/X11/X11SelectionReader.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Contents that count the fetches of their text, which for contents we own
// means another program asked for it (once per request).
class WatchedMimeData final : public QMimeData {
public:
    WatchedMimeData(std::shared_ptr<SystemClipboard::TextFetches> fetches, std::shared_ptr<const unsigned long> requestor)
        : m_fetches(std::move(fetches)), m_requestor(std::move(requestor))
    {
    }

    // Our own look at the text, which no other program asked for.
    QString unwatchedText() const
    {
        return QMimeData::retrieveData(QStringLiteral("text/plain"), QMetaType(QMetaType::QString)).toString();
    }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (mimeType.startsWith(u"text/plain"))
            m_fetches->count(*m_requestor);
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    std::shared_ptr<SystemClipboard::TextFetches> m_fetches;
    std::shared_ptr<const unsigned long> m_requestor;
};

// The window manager's name on its check window, as EWMH has it.
QString windowManagerName(unsigned long checkWindow)
{
    xcb_connection_t* connection = X11Display::qtConnection();
    if (!connection)
        return {};
    const X11Display& x = X11Display::shared();
    // A name: 1024 bytes are plenty.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, xcb_window_t(checkWindow), xcb_atom_t(x.atom("_NET_WM_NAME")),
                         xcb_atom_t(x.atom("UTF8_STRING")), 0, 256),
        nullptr);
    QString name;
    if (reply && reply->format == 8)
        name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply));
    std::free(reply);
    return name;
}

// GNOME's window manager names itself so.
bool keepsCopies(const QString& windowManager)
{
    return windowManager == u"GNOME Shell" || windowManager.startsWith(u"Mutter");
}

} // namespace

void SystemClipboard::TextFetches::count(unsigned long requestor)
{
    if (keeper && X11Display::shared().sameClient(requestor, *keeper)) {
        keeper.reset();
        return;
    }
    ++fetches;
}

// Notes who asks before Qt answers: Qt hands the request to our contents
// without saying.
bool SystemClipboard::RequestorWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
        *requestor = reinterpret_cast<const xcb_selection_request_event_t*>(event)->requestor;
    return false;
}

// It keeps copies of the clipboard, not of the PRIMARY selection.
std::optional<unsigned long> SystemClipboard::copyKeeper()
{
    if (!m_onX11 || m_mode != QClipboard::Clipboard)
        return std::nullopt;
    const X11Display& x = X11Display::shared();
    const auto check = x.windowProperty(x.root(), "_NET_SUPPORTING_WM_CHECK");
    if (!check || !keepsCopies(windowManagerName(*check)))
        return std::nullopt;
    return check;
}

// Qt learns of another program's copy from the X server's selection events
// and reports it, as it reports our own writes, through `changed`.
SystemClipboard::SystemClipboard(Selection selection, QString keeperProgram)
    : m_mode(selection == Selection::primary ? QClipboard::Selection : QClipboard::Clipboard),
      m_onX11(QGuiApplication::platformName() == QLatin1String("xcb")),
      m_onWayland(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))),
      m_clockWindow(std::make_unique<QWindow>()),
      m_keeperProgram(std::move(keeperProgram)),
      m_counting(QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed,
                                  [this](QClipboard::Mode mode) {
                                      if (mode == m_mode)
                                          ++m_changes;
                                  }))
{
    // Never shown: a window of Qt's whose property notices carry the time.
    m_clockWindow->create();
    if (m_onX11)
        QCoreApplication::instance()->installNativeEventFilter(&m_requestorWatch);
    m_retry.setSingleShot(true);
    m_retry.setInterval(claimRetry);
    QObject::connect(&m_retry, &QTimer::timeout, [this] {
        if (!m_claimSeen)
            claim();
    });
}

SystemClipboard::~SystemClipboard()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(&m_requestorWatch);
    QObject::disconnect(m_counting);
}

QStringList SystemClipboard::formats() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(static_cast<QClipboard::Mode>(m_mode));
    if (!data)
        return {};
    QStringList result = data->formats();
    result.removeIf([](const QString& format) { return !ClipboardFormats::isContent(format); });
    return result;
}

std::optional<QString> SystemClipboard::plainText() const
{
    if (m_onX11 && !heldThroughQt() && canBeExact())
        return m_exactReader->readText();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(static_cast<QClipboard::Mode>(m_mode));
    if (!data || !data->hasText())
        return std::nullopt;
    if (const auto* own = dynamic_cast<const WatchedMimeData*>(data))
        return own->unwatchedText();
    return data->text();
}

QList<ClipboardItem> SystemClipboard::items() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(static_cast<QClipboard::Mode>(m_mode));
    if (!data)
        return {};
    ClipboardItem item;
    for (const QString& format : data->formats()) {
        if (ClipboardFormats::isContent(format))
            item.emplace(format, data->data(format));
    }
    if (item.empty())
        return {};
    return {item};
}

bool SystemClipboard::isShownNow() const
{
    return !m_onWayland || QGuiApplication::focusWindow();
}

std::optional<ExactContents> SystemClipboard::exactContents()
{
    if (!m_onX11)
        return heldByQt();
    if (!canBeExact())
        return std::nullopt;
    if (m_exactOwner->isOwner())
        return ExactContents{m_exactOwner->offered(), true};
    return m_exactReader->read();
}

// Off X11 Qt gives the owner's types as they are named, but a type it failed
// to read (a slow or silent owner) comes back empty, as an empty one would:
// an empty type of another program's counts as unread.
ExactContents SystemClipboard::heldByQt() const
{
    ExactContents contents;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(static_cast<QClipboard::Mode>(m_mode));
    if (!data)
        return contents;
    // Our own contents are read as given, so that no fetch of their text is
    // counted.
    if (m_given && data == m_given) {
        for (const ClipboardItem& item : m_claimed)
            for (const auto& [format, bytes] : item)
                if (std::none_of(contents.targets.begin(), contents.targets.end(),
                                 [&](const ClipboardTarget& kept) { return kept.name == format; }))
                    contents.targets.push_back({format, format, 8, bytes});
        return contents;
    }
    for (const QString& format : data->formats()) {
        if (!ClipboardFormats::isContent(format))
            continue;
        const QByteArray bytes = data->data(format);
        if (bytes.isEmpty())
            return ExactContents{std::move(contents.targets), false};
        contents.targets.push_back({format, format, 8, bytes});
    }
    return contents;
}

bool SystemClipboard::offerExactly(const ClipboardTargets& targets)
{
    if (!m_onX11) {
        ClipboardItem item;
        for (const ClipboardTarget& target : targets)
            item.emplace(target.name, target.data);
        replace({item});
        return true;
    }
    if (!canBeExact())
        return false;
    ++m_writes;
    m_retry.stop();
    m_claimed.clear();
    m_textFetches = std::make_shared<TextFetches>();
    m_kept = m_keeper && m_keeper->keep(targets);
    m_offeredExactly = m_kept || m_exactOwner->offer(targets);
    return m_offeredExactly;
}

bool SystemClipboard::canBeExact() const
{
    if (!m_onX11 || !X11Display::shared().display())
        return false;
    if (!m_exactReader) {
        m_exactReader = std::make_unique<X11SelectionReader>(selectionName());
        m_exactOwner = std::make_unique<X11SelectionOwner>(selectionName());
        if (!m_keeperProgram.isEmpty()) {
            m_keeper = std::make_unique<X11ClipboardKeeper>(m_keeperProgram, selectionName());
            if (!m_keeper->isAvailable())
                m_keeper.reset();
        }
    }
    return m_exactReader->isAvailable() && m_exactOwner->isAvailable();
}

void SystemClipboard::replace(const QList<ClipboardItem>& items)
{
    ++m_writes;
    m_offeredExactly = false;
    m_kept = false;
    // A fresh count, so that a late read of earlier contents is not counted.
    m_textFetches = std::make_shared<TextFetches>(TextFetches{0, copyKeeper()});
    m_claimed = items;
    m_claimSeen = false;
    m_attemptsLeft = claimAttempts;
    claim();
}

void SystemClipboard::claim()
{
    m_retry.stop();
    --m_attemptsLeft;
    // Qt reads the notice on its next turn of the event loop, so a claim that
    // fails now takes at the next attempt.
    if (m_onX11)
        X11Display::shared().touchProperty(m_clockWindow->winId(), "_ORVALIN_CLOCK");
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto mode = static_cast<QClipboard::Mode>(m_mode);
    m_claimedWithKeyboard = !m_onWayland || QGuiApplication::focusWindow() != nullptr;
    if (m_claimed.isEmpty()) {
        clipboard->clear(mode);
    } else {
        auto* data = new WatchedMimeData(m_textFetches, m_requestorWatch.requestor);
        for (const ClipboardItem& item : m_claimed) {
            for (const auto& [format, bytes] : item) {
                if (!data->hasFormat(format))
                    data->setData(format, bytes);
            }
        }
        clipboard->setMimeData(data, mode);
        m_given = data;
    }
    if (!lastReplaceTook() && m_attemptsLeft > 0)
        m_retry.start();
}

bool SystemClipboard::lastReplaceTook() const
{
    const bool took = claimTook();
    m_claimSeen = m_claimSeen || took;
    return took;
}

// GNOME's window manager reads its copy of a new owner's text only once it
// made that owner the clipboard its Wayland programs paste from.
bool SystemClipboard::lastReplaceReachedEveryProgram() const
{
    return lastReplaceTook() && (m_offeredExactly || m_claimed.isEmpty() || !m_textFetches->keeper);
}

bool SystemClipboard::claimTook() const
{
    if (m_offeredExactly)
        return m_kept ? m_keeper->isOwner() : m_exactOwner->isOwner();
    // Qt hands back what it was given while it holds it.
    if (!m_onX11) {
        const QMimeData* held = QGuiApplication::clipboard()->mimeData(static_cast<QClipboard::Mode>(m_mode));
        return m_claimedWithKeyboard && (m_claimed.isEmpty() || (m_given && held == m_given));
    }
    if (m_claimed.isEmpty())
        return !X11Display::shared().selectionOwner(selectionName()) || heldThroughQt();
    return heldThroughQt();
}

bool SystemClipboard::heldThroughQt() const
{
    const auto owner = X11Display::shared().selectionOwner(selectionName());
    return owner && X11Display::shared().sameClient(*owner, m_clockWindow->winId());
}

bool SystemClipboard::isOwnedByTheFrontApp() const
{
    // A Wayland client cannot know which app holds the clipboard.
    if (!m_onX11)
        return false;
    const X11Display& x = X11Display::shared();
    const auto owner = x.selectionOwner(selectionName());
    const auto front = x.windowProperty(x.root(), "_NET_ACTIVE_WINDOW");
    return owner && front && x.sameClient(*owner, *front);
}

const char* SystemClipboard::selectionName() const
{
    return m_mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD";
}
