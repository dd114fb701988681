#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// Whether a compositing manager runs on the X server's screen: without one,
// the see-through pixels of a window show black. Qt follows the manager's
// selection itself; this tells when it changes.
class X11Compositing final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Made on first use, on the main thread, while the application lives.
    static X11Compositing& shared();

    // Always true off X11: every other desktop blends windows itself.
    static bool isActive();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // A compositing manager started or stopped; isActive() tells which.
    void changed();

private:
    X11Compositing();

    // The XFIXES extension's first event code; 0 without the extension.
    quint8 m_fixesEvent = 0;
    quint32 m_managerSelection = 0;
};
