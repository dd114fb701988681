#include "Platform/Portal/PortalClipboard.h"

#include "Platform/ClipboardFormats.h"
#include "Platform/PipeData.h"
#include "Platform/Portal/PortalRequest.h"
#include "Platform/Portal/RemoteDesktopKeyboard.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDeadlineTimer>

#include <utility>

namespace {

// Plain text as toolkits offer it, most exact first.
const QStringList plainTextTypes{QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("UTF8_STRING"),
                                 QStringLiteral("text/plain")};

// Offered for a moment before the clipboard is emptied: it holds no text, so
// the desktop keeps no copy of it.
const QString passingType = QStringLiteral("org.nspasteboard.TransientType");

// The desktop's own backend names its keys with dashes, the portal with
// underscores.
QVariant option(const QVariantMap& options, const QString& name)
{
    const QVariant value = options.value(name);
    return value.isValid() ? value : options.value(QString(name).replace(u'_', u'-'));
}

// GNOME sends the types as a list within a structure, as the portal's
// interface describes them; a bare list is taken too.
QStringList typesIn(const QVariant& value)
{
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return value.toStringList();
    const auto argument = value.value<QDBusArgument>();
    QStringList types;
    if (argument.currentType() == QDBusArgument::StructureType) {
        argument.beginStructure();
        argument >> types;
        argument.endStructure();
    } else if (argument.currentType() == QDBusArgument::ArrayType) {
        argument >> types;
    }
    return types;
}

} // namespace

PortalClipboard::PortalClipboard(QDBusConnection bus, const RemoteDesktopKeyboard& session, Clipboard& withoutPortal)
    : m_bus(std::move(bus)), m_session(session), m_withoutPortal(withoutPortal)
{
    m_bus.connect(PortalRequest::service, PortalRequest::path, interface, QStringLiteral("SelectionOwnerChanged"), this,
                  SLOT(ownerChanged(QDBusMessage)));
    m_bus.connect(PortalRequest::service, PortalRequest::path, interface, QStringLiteral("SelectionTransfer"), this,
                  SLOT(transfer(QDBusMessage)));
}

bool PortalClipboard::throughPortal() const
{
    return m_session.clipboardEnabled();
}

bool PortalClipboard::ours(const QDBusObjectPath& session) const
{
    return throughPortal() && session.path() == m_session.sessionHandle();
}

void PortalClipboard::ownerChanged(const QDBusMessage& signal)
{
    const QList<QVariant> arguments = signal.arguments();
    const auto session = arguments.value(0).value<QDBusObjectPath>();
    const auto options = qdbus_cast<QVariantMap>(arguments.value(1));
    // Our own offer taking its place is no change of someone else's, and a
    // change from before our write is undone by it.
    if (!ours(session) || m_beforeOwnWrite || option(options, QStringLiteral("session_is_owner")).toBool())
        return;
    m_offered.reset();
    m_othersTypes = typesIn(option(options, QStringLiteral("mime_types")));
    ++m_changes;
}

void PortalClipboard::transfer(const QDBusMessage& signal)
{
    const QList<QVariant> arguments = signal.arguments();
    const auto session = arguments.value(0).value<QDBusObjectPath>();
    const QString type = arguments.value(1).toString();
    const uint serial = arguments.value(2).toUInt();
    if (!ours(session))
        return;
    const auto found = m_offered ? m_offered->find(type) : ClipboardItem::const_iterator();
    const bool offered = m_offered && found != m_offered->end();
    const bool written = offered && serve(serial, found->second);
    // The desktop reads each new offer at once to keep a copy of it (GNOME);
    // that is no paste.
    if (written && ClipboardFormats::isText(type) && !m_beforeOwnWrite)
        ++m_textFetches;
    QDBusMessage done = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path, interface,
                                                       QStringLiteral("SelectionWriteDone"));
    done << QVariant::fromValue(session) << serial << written;
    m_bus.call(done, QDBus::NoBlock);
}

// The desktop hands us a pipe to the program that pastes, and reads it as
// that program does.
bool PortalClipboard::serve(uint serial, const QByteArray& data)
{

    QDBusMessage write = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path, interface,
                                                        QStringLiteral("SelectionWrite"));
    write << QVariant::fromValue(QDBusObjectPath(m_session.sessionHandle())) << serial;
    const QDBusMessage answer = m_bus.call(write, QDBus::Block, int(readBound.count()));
    const auto pipe = answer.arguments().value(0).value<QDBusUnixFileDescriptor>();
    if (answer.type() != QDBusMessage::ReplyMessage || !pipe.isValid())
        return false;
    return PipeData::writeAll(pipe.fileDescriptor(), data, QDeadlineTimer(writeBound));
}

std::optional<QByteArray> PortalClipboard::read(const QString& type) const
{
    if (m_offered) {
        const auto found = m_offered->find(type);
        return found == m_offered->end() ? std::nullopt : std::optional(found->second);
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path, interface,
                                                      QStringLiteral("SelectionRead"));
    ask << QVariant::fromValue(QDBusObjectPath(m_session.sessionHandle())) << type;
    const QDBusMessage answer = QDBusConnection(m_bus).call(ask, QDBus::Block, int(readBound.count()));
    const auto pipe = answer.arguments().value(0).value<QDBusUnixFileDescriptor>();
    if (answer.type() != QDBusMessage::ReplyMessage || !pipe.isValid())
        return std::nullopt;
    return PipeData::readToEnd(pipe.fileDescriptor(), QDeadlineTimer(readBound), sizeBound);
}

// Before the desktop said what is on offer, plain text is asked for: it
// says only on changes made after the session gave the clipboard.
QStringList PortalClipboard::typesOnOffer() const
{
    if (m_offered) {
        QStringList own;
        for (const auto& [type, data] : *m_offered)
            own << type;
        return own;
    }
    return m_othersTypes.value_or(plainTextTypes);
}

// Every type on offer, as the desktop hands it over. Before it said what is
// on offer, only plain text is asked for, and what was read may not be all.
ExactContents PortalClipboard::readAll() const
{
    ExactContents contents;
    contents.whole = m_offered || m_othersTypes;
    if (m_offered) {
        for (const auto& [type, data] : *m_offered)
            contents.targets.push_back({type, type, 8, data});
        return contents;
    }
    for (const QString& type : typesOnOffer()) {
        if (!ClipboardFormats::isContent(type))
            continue;
        if (std::optional<QByteArray> data = read(type))
            contents.targets.push_back({type, type, 8, std::move(*data)});
        else if (m_othersTypes)
            contents.whole = false;
    }
    return contents;
}

QList<ClipboardItem> PortalClipboard::items() const
{
    if (!throughPortal())
        return m_withoutPortal.items();
    ClipboardItem item;
    for (ClipboardTarget& target : readAll().targets)
        item.emplace(target.name, std::move(target.data));
    if (item.empty())
        return {};
    return {item};
}

std::optional<ExactContents> PortalClipboard::exactContents()
{
    if (!throughPortal())
        return m_withoutPortal.exactContents();
    return readAll();
}

bool PortalClipboard::offerExactly(const ClipboardTargets& targets)
{
    if (!throughPortal())
        return m_withoutPortal.offerExactly(targets);
    ClipboardItem item;
    for (const ClipboardTarget& target : targets)
        item.emplace(target.name, target.data);
    replace(item.empty() ? QList<ClipboardItem>() : QList<ClipboardItem>{item});
    return m_took;
}

void PortalClipboard::replace(const QList<ClipboardItem>& items)
{
    if (!throughPortal())
        return m_withoutPortal.replace(items);
    // One item in many types, as the desktop holds it: the first wins a type.
    ClipboardItem merged;
    for (const ClipboardItem& item : items)
        merged.insert(item.begin(), item.end());
    QStringList types;
    for (const auto& [type, data] : merged)
        types << type;
    // Our own offer withdrawn, the desktop would put back the copy it kept
    // of it (GNOME): the text a paste just borrowed the clipboard for.
    m_took = types.isEmpty() ? setSelection({passingType}) && setSelection({}) : setSelection(types);
    ++m_writes;
    ++m_changes;
    m_textFetches = 0;
    if (m_took && !merged.empty())
        m_offered = std::move(merged);
    else
        m_offered.reset();
    m_othersTypes = m_took ? std::optional<QStringList>(QStringList()) : std::nullopt;
    if (m_took)
        takeInWhatCameBeforeTheWrite();
}

// No types withdraw our offer.
bool PortalClipboard::setSelection(const QStringList& types)
{
    QVariantMap options;
    if (!types.isEmpty())
        options.insert(QStringLiteral("mime_types"), types);
    QDBusMessage set = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path, interface,
                                                      QStringLiteral("SetSelection"));
    set << QVariant::fromValue(QDBusObjectPath(m_session.sessionHandle())) << options;
    return m_bus.call(set, QDBus::Block, int(readBound.count())).type() == QDBusMessage::ReplyMessage;
}

// The desktop's signals come in order with its answer, so those that came
// before it are waiting already: another program's copy made before our write
// is not taken for a newer one, and the desktop's own read of our offer is
// not taken for a paste.
void PortalClipboard::takeInWhatCameBeforeTheWrite()
{
    m_beforeOwnWrite = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_beforeOwnWrite = false;
}

quint64 PortalClipboard::changeCount() const
{
    return m_withoutPortal.changeCount() + m_changes;
}

QStringList PortalClipboard::formats() const
{
    if (!throughPortal())
        return m_withoutPortal.formats();
    return m_offered || m_othersTypes ? typesOnOffer() : QStringList();
}

std::optional<QString> PortalClipboard::plainText() const
{
    if (!throughPortal())
        return m_withoutPortal.plainText();
    for (const QString& type : plainTextTypes) {
        if (m_othersTypes && !typesOnOffer().contains(type))
            continue;
        if (const std::optional<QByteArray> data = read(type))
            return QString::fromUtf8(*data);
    }
    return std::nullopt;
}

int PortalClipboard::writtenTextFetches() const
{
    return throughPortal() ? m_textFetches : m_withoutPortal.writtenTextFetches();
}

bool PortalClipboard::writtenTextIsBeingFetched() const
{
    return throughPortal() ? false : m_withoutPortal.writtenTextIsBeingFetched();
}

bool PortalClipboard::isOwnedByTheFrontApp() const
{
    return throughPortal() ? false : m_withoutPortal.isOwnedByTheFrontApp();
}

bool PortalClipboard::lastReplaceTook() const
{
    return throughPortal() ? m_took : m_withoutPortal.lastReplaceTook();
}

bool PortalClipboard::lastReplaceReachedEveryProgram() const
{
    return throughPortal() ? m_took : m_withoutPortal.lastReplaceReachedEveryProgram();
}

bool PortalClipboard::readsCopiesFromBehind() const
{
    return throughPortal() || m_withoutPortal.readsCopiesFromBehind();
}

bool PortalClipboard::isShownNow() const
{
    return throughPortal() || m_withoutPortal.isShownNow();
}

quint64 PortalClipboard::writeCount() const
{
    return m_withoutPortal.writeCount() + m_writes;
}
