#include "Platform/Linux/PortalMotionPreference.h"

#include <QDBusMessage>

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString gnomeGroup = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeKey = QStringLiteral("enable-animations");
const QString kdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kdeKey = QStringLiteral("AnimationDurationFactor");

// The older Read wraps the value in a second variant.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

PortalMotionPreference::PortalMotionPreference(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // The slot is found by its signature, which needs the variant's type known
    // by name; until something in the process has used it, connecting fails
    // without a word and no change is ever heard.
    qRegisterMetaType<QDBusVariant>();
    m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    for (const auto& [group, key] : {std::pair{gnomeGroup, gnomeKey}, std::pair{kdeGroup, kdeKey}}) {
        if (auto value = read(group, key))
            take(group, key, *value);
    }
}

bool PortalMotionPreference::reducesMotion() const
{
    return (m_gnomeAnimations && !*m_gnomeAnimations) || (m_kdeAnimationSpeed && *m_kdeAnimationSpeed <= 0);
}

std::optional<QVariant> PortalMotionPreference::read(const QString& group, const QString& key) const
{
    // ReadOne is the newer portal's; an older one knows only Read.
    for (const QString& method : {QStringLiteral("ReadOne"), QStringLiteral("Read")}) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call << group << key;
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeoutMilliseconds);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return unwrapped(reply.arguments().constFirst());
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            return std::nullopt;
    }
    return std::nullopt;
}

void PortalMotionPreference::take(const QString& group, const QString& key, const QVariant& value)
{
    // Only values of the setting's own type count: a text "false" is no choice.
    if (group == gnomeGroup && key == gnomeKey && value.typeId() == QMetaType::Bool)
        m_gnomeAnimations = value.toBool();
    else if (group == kdeGroup && key == kdeKey && isNumber(value))
        m_kdeAnimationSpeed = value.toDouble();
}

void PortalMotionPreference::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    const bool before = reducesMotion();
    take(group, key, unwrapped(value.variant()));
    if (reducesMotion() != before)
        emit reducesMotionChanged(reducesMotion());
}
