#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

// "orvalin --summon": opens the flower as the summon key does, for desktops
// where the compositor binds keys itself and runs this command. The running
// app offers the method on the session bus; the command asks it and ends.
class SummonEntry final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orvalin.Summon")

public:
    static inline const QString objectPath = QStringLiteral("/Summon");
    static inline const QString interfaceName = QStringLiteral("com.orvalin.Summon");
    static inline const QString option = QStringLiteral("--summon");

    explicit SummonEntry(std::function<void()> summon, QObject* parent = nullptr);

    // Puts the object on the bus, beside the app's other objects under its
    // one name; false when the bus refuses it.
    bool publish(QDBusConnection bus);

    // Whether the arguments (the program's name first) ask for a summon.
    static bool requestedIn(const QStringList& arguments);
    // The command's exit status: 0 done, 1 when no app answered.
    static int run(QDBusConnection bus, const QString& serviceName, QTextStream& err);

public slots:
    void Summon();

private:
    std::function<void()> m_summon;
};
