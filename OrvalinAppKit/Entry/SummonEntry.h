#pragma once

#include "OrvalinCommand/AppBus.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

// The running app's side of "orvalin --summon" (SummonCommandLine): opens the
// flower as the summon key does, for desktops where the compositor binds keys
// itself and runs that command.
class SummonEntry final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orvalin.Summon")

public:
    static inline const QString& objectPath = AppBus::summonPath;
    static inline const QString& interfaceName = AppBus::summonInterface;

    explicit SummonEntry(std::function<void()> summon, QObject* parent = nullptr);

    // Puts the object on the bus, beside the app's other objects under its
    // one name; false when the bus refuses it.
    bool publish(QDBusConnection bus);

public slots:
    void Summon();

private:
    std::function<void()> m_summon;
};
