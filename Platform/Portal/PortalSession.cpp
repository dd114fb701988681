/*
 * Follows one portal session by its handle, noting when the desktop closes it and otherwise
 * closing it on destruction.
 */
#include "Platform/Portal/PortalSession.h"

#include "Platform/Portal/PortalRequest.h"

#include <QDBusMessage>

#include <utility>

PortalSession::PortalSession(QDBusConnection bus, QString handle, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_handle(std::move(handle))
{
    m_bus.connect(PortalRequest::service, m_handle, interface, QStringLiteral("Closed"), this, SLOT(closed()));
}

PortalSession::~PortalSession()
{
    if (!m_open || !m_bus.isConnected())
        return;
    m_bus.send(QDBusMessage::createMethodCall(PortalRequest::service, m_handle, interface, QStringLiteral("Close")));
}

void PortalSession::closed()
{
    if (!m_open)
        return;
    // Cleared first: the handler may give the session up for deletion, and the destructor must
    // then send no Close.
    m_open = false;
    if (onClosed)
        onClosed();
}
