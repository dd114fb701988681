#pragma once

#include "Platform/Wayland/WaylandConnection.h"

#include <QByteArray>
#include <QString>

struct zwlr_data_control_device_v1;
struct zwlr_data_control_offer_v1;

// Another program reading the seat's clipboard a step at a time, as a loaded
// one does: it asks for a type, and takes what came only when told.
class LateSelectionReader {
public:
    LateSelectionReader();
    ~LateSelectionReader();
    LateSelectionReader(const LateSelectionReader&) = delete;
    LateSelectionReader& operator=(const LateSelectionReader&) = delete;

    // Whether the clipboard as it stood when the reader was made is known.
    bool seesClipboard() const { return m_offer != nullptr; }
    bool ask(const QString& type);
    // What the owner has written so far, without waiting.
    QByteArray takeWritten();

private:
    static void selection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer);

    WaylandConnection m_connection;
    zwlr_data_control_device_v1* m_device = nullptr;
    zwlr_data_control_offer_v1* m_offer = nullptr;
    int m_readEnd = -1;
};
