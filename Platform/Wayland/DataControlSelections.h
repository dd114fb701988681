#pragma once

#include "Platform/Clipboard.h"

#include <QElapsedTimer>
#include <QObject>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

class WaylandConnection;
struct zwlr_data_control_device_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;

// The seat's clipboard and primary selection through the data-control
// protocol, which a program may use without a window of its own in front:
// what is offered, in which types, read type by type, and our own offers.
class DataControlSelections final : public QObject {
public:
    enum class Which { clipboard = 0, primary = 1 };

    // The longest wait for another program to hand over one type.
    static constexpr std::chrono::milliseconds readBound{500};
    // The most bytes taken of one type.
    static constexpr qsizetype sizeBound = 64 * 1024 * 1024;

    explicit DataControlSelections(WaylandConnection& connection);
    ~DataControlSelections() override;

    bool isAvailable() const { return m_device != nullptr; }

    QStringList types(Which which) const;
    // The data of one type; absent when it is not offered, the owner does not
    // answer within readBound or it passes sizeBound.
    std::optional<QByteArray> read(Which which, const QString& type);
    // Offers the items' types as the selection; no items clears it. Waits
    // until the compositor has taken the offer.
    void offer(Which which, const QList<ClipboardItem>& items);

    quint64 changeCount(Which which) const { return slot(which).changes; }
    // Milliseconds on the selections' clock when the selection last changed.
    qint64 changedAt(Which which) const { return slot(which).changedAt; }
    const QElapsedTimer& clock() const { return m_clock; }
    bool ownOfferIsCurrent(Which which) const { return slot(which).source != nullptr; }
    // Whether a program fetched a text type of our current offer.
    int ownTextFetches(Which which) const { return slot(which).textFetches; }
    const QList<ClipboardItem>& ownItems(Which which) const { return slot(which).items; }

private:
    struct Slot {
        zwlr_data_control_offer_v1* offer = nullptr;
        zwlr_data_control_source_v1* source = nullptr;
        QList<ClipboardItem> items;
        int textFetches = 0;
        quint64 changes = 0;
        qint64 changedAt = 0;
    };

    static void dataOffer(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer);
    static void selection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer);
    static void primarySelection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer);
    static void finished(void* data, zwlr_data_control_device_v1*);
    static void offerType(void* data, zwlr_data_control_offer_v1* offer, const char* type);
    static void send(void* data, zwlr_data_control_source_v1* source, const char* type, int32_t fd);
    static void cancelled(void* data, zwlr_data_control_source_v1* source);

    void takeSelection(Which which, zwlr_data_control_offer_v1* offer);
    void dropOffer(zwlr_data_control_offer_v1* offer);
    void writeLater(int fd, QByteArray data);
    Slot& slot(Which which) { return m_slots[std::size_t(which)]; }
    const Slot& slot(Which which) const { return m_slots[std::size_t(which)]; }

    WaylandConnection& m_connection;
    zwlr_data_control_device_v1* m_device = nullptr;
    std::map<zwlr_data_control_offer_v1*, QStringList> m_offerTypes;
    std::array<Slot, 2> m_slots;
    QElapsedTimer m_clock;
};
