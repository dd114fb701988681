/*
 * Binds the compositor's layer shell on Qt's own Wayland display and passes each change of the
 * keyboard wish on to the registered panels. On another platform, or when the compositor does not
 * offer the protocol, the shell stays null. Panels are held as plain pointers, so one must be
 * removed before it dies.
 */
#include "Platform/Wayland/LayerShell.h"

#include "Platform/Wayland/LayerShellPanel.h"
#include "wlr-layer-shell-unstable-v1-client.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

LayerShell::LayerShell()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    m_display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!m_display)
        return;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
            auto* self = static_cast<LayerShell*>(data);
            if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) != 0 || self->m_shell)
                return;
            // Binding above the advertised version is a protocol error: 2 offered binds 2, 5
            // offered binds 4.
            self->m_version = std::min(version, 4u);
            self->m_shell = static_cast<zwlr_layer_shell_v1*>(
                wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, self->m_version));
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &listener, this);
    // Lets the globals arrive, so that isAvailable() is settled when the constructor returns.
    wl_display_roundtrip(m_display);
}

LayerShell::~LayerShell()
{
    if (m_shell) {
        // The destroy request exists from version 3 on; below that just the client's proxy is
        // released.
        if (m_version >= 3)
            zwlr_layer_shell_v1_destroy(m_shell);
        else
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(m_shell));
    }
    if (m_registry)
        wl_registry_destroy(m_registry);
}

void LayerShell::setKeyboardWanted(bool wanted)
{
    if (wanted == m_keyboardWanted)
        return;
    // Set before the loop, since applyKeyboard() reads it back through keyboardWanted().
    m_keyboardWanted = wanted;
    if (wanted && onKeyboardTaking)
        onKeyboardTaking();
    for (LayerShellPanel* panel : m_panels)
        panel->applyKeyboard();
    // By now each panel with a layer has waited for the compositor to take its change.
    if (!wanted && onKeyboardGivenBack)
        onKeyboardGivenBack();
}

void LayerShell::add(LayerShellPanel* panel)
{
    m_panels.push_back(panel);
}

void LayerShell::remove(LayerShellPanel* panel)
{
    m_panels.erase(std::remove(m_panels.begin(), m_panels.end(), panel), m_panels.end());
}

zwlr_layer_surface_v1* LayerShell::layerOf(const QWindow& window) const
{
    for (const LayerShellPanel* panel : m_panels)
        if (&panel->window() == &window)
            return panel->layerSurface();
    // Also reached for a panel that is registered but has no layer at the moment.
    return nullptr;
}

wl_surface* LayerShell::surfaceOf(QWindow& window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native && window.handle() ? static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window))
                                     : nullptr;
}
