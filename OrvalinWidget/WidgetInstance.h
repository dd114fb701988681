#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

// One widget per session: the first holds a name on the session bus; a later
// start finds the name taken, asks the first to come forward and ends.
// Without a session bus every start shows a widget of its own.
class WidgetInstance final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orvalin.Widget")

public:
    static inline const QString serviceName = QStringLiteral("com.orvalin.Widget");
    static inline const QString objectPath = QStringLiteral("/Widget");

    explicit WidgetInstance(QDBusConnection bus, QObject* parent = nullptr);

    // True when this process is to show the widget: it holds the name, or
    // there is no bus to hold one on.
    bool claim();
    // Asks the widget holding the name to come forward; true once it answered.
    bool askTheFirstForward();

    std::function<void()> onComeForward;

public slots:
    Q_SCRIPTABLE void ComeForward();

private:
    QDBusConnection m_bus;
};
