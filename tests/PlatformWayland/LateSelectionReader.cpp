/*
 * Reads the seat's selection over wlr data-control with asking and reading split into two calls.
 * The constructor's roundtrip lets selection() store the current offer, ask() passes the owner the
 * write end of a pipe, and takeWritten() drains what the pipe holds by then.
 */
#include "tests/PlatformWayland/LateSelectionReader.h"

#include "wlr-data-control-unstable-v1-client.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

void ignoreOffer(void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1*) {}
void ignoreFinished(void*, zwlr_data_control_device_v1*) {}

} // namespace

LateSelectionReader::LateSelectionReader()
{
    if (!m_connection.dataControl() || !m_connection.seat())
        return;
    // The first and last slots, data_offer and primary_selection, share a signature, so one empty
    // function fills both. Static because libwayland keeps the pointer, not a copy.
    static const zwlr_data_control_device_v1_listener listener = {&ignoreOffer, &LateSelectionReader::selection,
                                                                  &ignoreFinished, &ignoreOffer};
    m_device = zwlr_data_control_manager_v1_get_data_device(m_connection.dataControl(), m_connection.seat());
    zwlr_data_control_device_v1_add_listener(m_device, &listener, this);
    m_connection.roundtrip();
}

LateSelectionReader::~LateSelectionReader()
{
    if (m_readEnd >= 0)
        close(m_readEnd);
    if (m_offer)
        zwlr_data_control_offer_v1_destroy(m_offer);
    if (m_device)
        zwlr_data_control_device_v1_destroy(m_device);
}

void LateSelectionReader::selection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
{
    auto* self = static_cast<LateSelectionReader*>(data);
    if (self->m_offer && self->m_offer != offer)
        zwlr_data_control_offer_v1_destroy(self->m_offer);
    // Null when the selection is empty, which makes seesClipboard() false.
    self->m_offer = offer;
}

bool LateSelectionReader::ask(const QString& type)
{
    int fds[2];
    if (!m_offer || pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    zwlr_data_control_offer_v1_receive(m_offer, type.toUtf8().constData(), fds[1]);
    m_connection.flush();
    // With our copy closed, the read end meets end of file once the owner closes its own.
    close(fds[1]);
    m_readEnd = fds[0];
    return true;
}

QByteArray LateSelectionReader::takeWritten()
{
    QByteArray taken;
    char buffer[4096];
    ssize_t got = 0;
    // Ends on 0, the owner being done, and on -1, which an empty non-blocking pipe gives.
    while (m_readEnd >= 0 && (got = ::read(m_readEnd, buffer, sizeof buffer)) > 0)
        taken.append(buffer, got);
    return taken;
}
