#pragma once

#include "Platform/MotionPreference.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QVariant>

#include <optional>

// The animation choice of the desktop's own settings, as the desktop portal
// hands them to every app: GNOME's "enable-animations" off, or KDE's
// animation speed at 0, means reduced motion. Read once when made (each call
// bounded, so a stuck portal delays nothing for long) and then kept up to
// date from the portal's change notices. Without a portal, or when neither
// setting is there, motion is not reduced.
class PortalMotionPreference final : public QObject, public MotionPreference {
    Q_OBJECT
public:
    static constexpr int callTimeoutMilliseconds = 250;

    explicit PortalMotionPreference(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    bool reducesMotion() const override;

signals:
    void reducesMotionChanged(bool reduces);

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    std::optional<QVariant> read(const QString& group, const QString& key) const;
    void take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    std::optional<bool> m_gnomeAnimations;
    std::optional<double> m_kdeAnimationSpeed;
};
