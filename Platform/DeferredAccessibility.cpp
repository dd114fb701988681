#include "Platform/DeferredAccessibility.h"

#include "Platform/UnavailableAccessibility.h"

#include <QtConcurrent/QtConcurrentRun>

DeferredAccessibility::DeferredAccessibility(Connect connect)
    : m_connecting(QtConcurrent::run(std::move(connect)))
{
}

// The worker holds nothing of this object, but what it makes is ours to free,
// here: left in the future, it would be freed by whichever thread lets go of
// the future last, which can be the worker after this object is gone.
DeferredAccessibility::~DeferredAccessibility()
{
    if (m_connected)
        return;
    m_connecting.waitForFinished();
    if (m_connecting.isValid() && m_connecting.resultCount() > 0)
        m_connected = m_connecting.takeResult();
}

Accessibility& DeferredAccessibility::connected()
{
    if (!m_connected) {
        m_connected = m_connecting.takeResult();
        if (!m_connected)
            m_connected = std::make_unique<UnavailableAccessibility>();
    }
    return *m_connected;
}

bool DeferredAccessibility::hasFocusedElement()
{
    return connected().hasFocusedElement();
}

bool DeferredAccessibility::focusedElementIsSecure()
{
    return connected().focusedElementIsSecure();
}

bool DeferredAccessibility::setFocusedSelectedText(const QString& text)
{
    return connected().setFocusedSelectedText(text);
}

std::optional<QString> DeferredAccessibility::focusedSelectedText()
{
    return connected().focusedSelectedText();
}
