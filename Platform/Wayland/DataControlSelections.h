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

    // The longest wait for another program to hand over one type. On a busy
    // desktop a live owner may take well over a second to answer, and a
    // clipboard not read whole is never borrowed: the paste is typed instead.
    static constexpr std::chrono::milliseconds readBound{2000};
    // The most bytes taken of one type.
    static constexpr qsizetype sizeBound = 64 * 1024 * 1024;
    // How often a pipe we wrote is looked at until its reader has taken it
    // all, and for how long at most.
    static constexpr std::chrono::milliseconds drainCheck{5};
    static constexpr std::chrono::milliseconds drainBound{5000};
    // The time a reader has after that to finish: so many times as long as
    // it took to ask, at least and at most.
    static constexpr int finishingTimes = 3;
    static constexpr std::chrono::milliseconds finishingLeast{250};
    static constexpr std::chrono::milliseconds finishingMost{1500};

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

    // Takes in every change the compositor made before it answers this.
    void catchUp();

    quint64 changeCount(Which which) const { return slot(which).changes; }
    // Milliseconds on the selections' clock when the selection last changed.
    qint64 changedAt(Which which) const { return slot(which).changedAt; }
    const QElapsedTimer& clock() const { return m_clock; }
    bool ownOfferIsCurrent(Which which) const { return slot(which).source != nullptr; }
    // How often a program took a text type of our current offer whole: it
    // read every byte and had time to finish.
    int ownTextFetches(Which which) const { return slot(which).textFetches; }
    // Whether a program asked for a text type of our current offer and has
    // not taken it whole yet, nor given up.
    bool ownTextIsBeingFetched(Which which) const { return slot(which).textFetchesUnderway > 0; }
    const QList<ClipboardItem>& ownItems(Which which) const { return slot(which).items; }

private:
    struct Slot {
        zwlr_data_control_offer_v1* offer = nullptr;
        zwlr_data_control_source_v1* source = nullptr;
        QList<ClipboardItem> items;
        int textFetches = 0;
        int textFetchesUnderway = 0;
        // Tells our offers apart, also one made where an ended one was.
        quint64 offers = 0;
        // On the selections' clock.
        qint64 offeredAt = 0;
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
    // The offer a text written belongs to, by slot and number; none for other types.
    struct Fetch {
        Which which;
        quint64 offer;
        // How long after our offer the reader asked for it, in milliseconds.
        qint64 askedAfter;
    };
    void writeLater(int fd, QByteArray data, std::optional<Fetch> text);
    void closeOnceDrained(int fd, std::optional<Fetch> text);
    void endFetch(std::optional<Fetch> text, bool taken);
    Slot& slot(Which which) { return m_slots[std::size_t(which)]; }
    const Slot& slot(Which which) const { return m_slots[std::size_t(which)]; }

    WaylandConnection& m_connection;
    zwlr_data_control_device_v1* m_device = nullptr;
    std::map<zwlr_data_control_offer_v1*, QStringList> m_offerTypes;
    std::array<Slot, 2> m_slots;
    QElapsedTimer m_clock;
};
