/*
 * Answers from the key sender's availability at each call, remembering nothing.
 */
#include "Platform/Wayland/WaylandAccessibilityTrust.h"

#include "Platform/Wayland/WaylandKeySender.h"

bool WaylandAccessibilityTrust::isTrusted()
{
    return m_keys.isAvailable();
}
