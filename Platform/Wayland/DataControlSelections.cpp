/*
 * Speaks the wlr data control protocol for the clipboard and the primary selection, with one slot
 * of state for each. The compositor's events reach the static handlers, which record offers, their
 * types and changes; a roundtrip brings that state up to date. Another program's data is read
 * through a pipe, while the caller waits. Our own data goes out from the Qt event loop instead:
 * send() picks the bytes, writeLater() writes them, closeOnceDrained() waits for the reader and
 * endFetch() settles the counts.
 */
#include "Platform/Wayland/DataControlSelections.h"

#include "Platform/ClipboardFormats.h"
#include "Platform/PipeData.h"
#include "Platform/Wayland/WaylandConnection.h"
#include "wlr-data-control-unstable-v1-client.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <wayland-client.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

DataControlSelections::DataControlSelections(WaylandConnection& connection) : m_connection(connection)
{
    // The times kept in the slots are milliseconds on this clock, so it starts before any event
    // can arrive.
    m_clock.start();
    if (!connection.dataControl() || !connection.seat())
        return;
    // Static because libwayland keeps the pointer and not a copy. The handlers stand in the order
    // of the protocol's events.
    static const zwlr_data_control_device_v1_listener listener = {
        &DataControlSelections::dataOffer, &DataControlSelections::selection, &DataControlSelections::finished,
        &DataControlSelections::primarySelection};
    m_device = zwlr_data_control_manager_v1_get_data_device(connection.dataControl(), connection.seat());
    zwlr_data_control_device_v1_add_listener(m_device, &listener, this);
    // The selections as they stand now arrive at once.
    connection.roundtrip();
}

DataControlSelections::~DataControlSelections()
{
    for (Slot& s : m_slots) {
        if (s.source)
            zwlr_data_control_source_v1_destroy(s.source);
    }
    // The slots' offers are entries of this map too, so they are destroyed here and not through
    // the slots.
    for (auto& [offer, types] : m_offerTypes)
        zwlr_data_control_offer_v1_destroy(offer);
    if (m_device)
        zwlr_data_control_device_v1_destroy(m_device);
}

QStringList DataControlSelections::types(Which which) const
{
    if (slot(which).source) {
        QStringList own;
        for (const ClipboardItem& item : slot(which).items)
            for (const auto& [type, data] : item)
                own << type;
        return own;
    }
    // With no selection the offer is null, which is never a key, and the list is empty.
    const auto found = m_offerTypes.find(slot(which).offer);
    return found == m_offerTypes.end() ? QStringList() : found->second;
}

void DataControlSelections::catchUp()
{
    // Returns once the compositor has answered, with the events it sent before that answer
    // handled; the handlers run inside this call.
    m_connection.roundtrip();
}

std::optional<QByteArray> DataControlSelections::read(Which which, const QString& type)
{
    const Slot& s = slot(which);
    // Our own offer is answered by us: asking the compositor for it would wait
    // on our own reply.
    if (s.source) {
        for (const ClipboardItem& item : s.items) {
            const auto found = item.find(type);
            if (found != item.end())
                return found->second;
        }
        return std::nullopt;
    }
    if (!s.offer || !types(which).contains(type) || !m_connection.isConnected())
        return std::nullopt;
    int fds[2];
    // Close-on-exec keeps a process started meanwhile from inheriting the write end, which would
    // hold back the end of the data.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    zwlr_data_control_offer_v1_receive(s.offer, type.toUtf8().constData(), fds[1]);
    // The request has to leave before we wait, or the owner would never hear of it.
    m_connection.flush();
    // Our copy of the write end must go, since the read sees the end of the data only when no
    // writer is left.
    close(fds[1]);
    std::optional<QByteArray> data = PipeData::readToEnd(fds[0], QDeadlineTimer(readBound), sizeBound);
    close(fds[0]);
    return data;
}

void DataControlSelections::offer(Which which, const QList<ClipboardItem>& items)
{
    if (!m_device)
        return;
    Slot& s = slot(which);
    if (s.source)
        zwlr_data_control_source_v1_destroy(s.source);
    s.source = nullptr;
    s.items = items;
    s.textFetches = 0;
    s.textFetchesUnderway = 0;
    // Marks fetches of the previous offer as stale: endFetch() compares this number and leaves the
    // fresh counts alone.
    ++s.offers;
    s.offeredAt = m_clock.elapsed();
    zwlr_data_control_source_v1* source = nullptr;
    bool offered = false;
    if (!items.isEmpty()) {
        static const zwlr_data_control_source_v1_listener listener = {&DataControlSelections::send,
                                                                      &DataControlSelections::cancelled};
        source = zwlr_data_control_manager_v1_create_data_source(m_connection.dataControl());
        zwlr_data_control_source_v1_add_listener(source, &listener, this);
        for (const ClipboardItem& item : items)
            for (const auto& [type, data] : item) {
                zwlr_data_control_source_v1_offer(source, type.toUtf8().constData());
                offered = true;
            }
        // Items without a single type end as a null source, which clears the selection just as an
        // empty list does.
        if (!offered) {
            zwlr_data_control_source_v1_destroy(source);
            source = nullptr;
        }
    }
    // Set before the roundtrip, because a program may ask for the data during it and send() finds
    // the slot by its source.
    s.source = source;
    if (which == Which::primary)
        zwlr_data_control_device_v1_set_primary_selection(m_device, source);
    else
        zwlr_data_control_device_v1_set_selection(m_device, source);
    m_connection.roundtrip();
}

void DataControlSelections::dataOffer(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
{
    auto* self = static_cast<DataControlSelections*>(data);
    static const zwlr_data_control_offer_v1_listener listener = {&DataControlSelections::offerType};
    self->m_offerTypes[offer] = {};
    // Added within the handler, as the events naming the offer's types follow directly and would
    // be lost without a listener.
    zwlr_data_control_offer_v1_add_listener(offer, &listener, self);
}

void DataControlSelections::offerType(void* data, zwlr_data_control_offer_v1* offer, const char* type)
{
    auto* self = static_cast<DataControlSelections*>(data);
    const QString name = QString::fromUtf8(type);
    QStringList& types = self->m_offerTypes[offer];
    if (!types.contains(name))
        types << name;
}

void DataControlSelections::selection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
{
    static_cast<DataControlSelections*>(data)->takeSelection(Which::clipboard, offer);
}

void DataControlSelections::primarySelection(void* data, zwlr_data_control_device_v1*,
                                             zwlr_data_control_offer_v1* offer)
{
    static_cast<DataControlSelections*>(data)->takeSelection(Which::primary, offer);
}

void DataControlSelections::takeSelection(Which which, zwlr_data_control_offer_v1* offer)
{
    Slot& s = slot(which);
    // The replaced offer is of no more use and is destroyed; an offer announced again must
    // survive, as it stays the current one.
    if (s.offer && s.offer != offer)
        dropOffer(s.offer);
    s.offer = offer;
    // Counts each report, a cleared selection included, so equal contents copied twice are two
    // changes.
    ++s.changes;
    s.changedAt = m_clock.elapsed();
}

void DataControlSelections::dropOffer(zwlr_data_control_offer_v1* offer)
{
    m_offerTypes.erase(offer);
    zwlr_data_control_offer_v1_destroy(offer);
}

void DataControlSelections::finished(void* data, zwlr_data_control_device_v1* device)
{
    auto* self = static_cast<DataControlSelections*>(data);
    zwlr_data_control_device_v1_destroy(device);
    // offer() returns at once from here on, and the destructor does not destroy the device a
    // second time.
    self->m_device = nullptr;
}

void DataControlSelections::send(void* data, zwlr_data_control_source_v1* source, const char* type, int32_t fd)
{
    auto* self = static_cast<DataControlSelections*>(data);
    const QString name = QString::fromUtf8(type);
    // Both slots' sources share this listener, so the source tells which selection is asked for.
    for (const Which which : {Which::clipboard, Which::primary}) {
        Slot& s = self->slot(which);
        if (s.source != source)
            continue;
        for (const ClipboardItem& item : s.items) {
            const auto found = item.find(name);
            if (found == item.end())
                continue;
            // Offered at 1000 and asked for at 1040 gives 40, the measure of how far behind the
            // reader runs.
            const qint64 askedAfter = self->m_clock.elapsed() - s.offeredAt;
            std::optional<Fetch> text;
            if (ClipboardFormats::isText(name)) {
                text = Fetch{which, s.offers, askedAfter};
                ++s.textFetchesUnderway;
            }
            // Passes on the descriptor, which writeLater() and its followers close, and a copy of
            // the data that outlives the slot's items.
            self->writeLater(fd, found->second, text);
            return;
        }
    }
    // Nothing matches the request: closing gives the reader an empty result instead of a wait.
    close(fd);
}

void DataControlSelections::cancelled(void* data, zwlr_data_control_source_v1* source)
{
    auto* self = static_cast<DataControlSelections*>(data);
    for (Slot& s : self->m_slots) {
        if (s.source == source) {
            // With the source null, endFetch() ignores fetches still running, so the count reset
            // below cannot fall under zero.
            s.source = nullptr;
            s.items.clear();
            // Another program's copy replaced the text being fetched.
            s.textFetchesUnderway = 0;
        }
    }
    zwlr_data_control_source_v1_destroy(source);
}

// Written as the reader takes it, so that a reader that stalls never stops
// the app.
void DataControlSelections::writeLater(int fd, QByteArray data, std::optional<Fetch> text)
{
    // A blocking write to a full pipe would stop the event loop until the reader caught up.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    // Shared so that the offset lasts from one activation to the next. If the pipe has room for
    // 65536 of 100000 bytes, the first round writes those and a later one the other 34464.
    auto written = std::make_shared<qsizetype>(0);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier, fd, data, written, text] {
        while (*written < data.size()) {
            const ssize_t put =
                PipeData::writeHoldingBackSigpipe(fd, data.constData() + *written, std::size_t(data.size() - *written));
            if (put < 0 && errno == EAGAIN)
                return;
            if (put <= 0)
                break;
            *written += put;
        }
        // Deletion waits for the event loop, so the notifier is silenced first and cannot fire on
        // a closed descriptor.
        notifier->setEnabled(false);
        notifier->deleteLater();
        if (*written < data.size()) {
            close(fd);
            endFetch(text, false);
            return;
        }
        closeOnceDrained(fd, text);
    });
}

// A toolkit reading a paste drops what it read when the selection changes
// before it is done (GTK cancels the read on a new offer, and keeps its end
// of the pipe open after it is done, so its closing tells nothing). A text
// counts as taken once the reader has emptied the pipe and then had a few
// times as long to take the end as it took to ask for the text after we
// offered it: a reader on a loaded desktop runs as far behind after as
// before, and stalls between its steps.
void DataControlSelections::closeOnceDrained(int fd, std::optional<Fetch> text)
{
    auto* check = new QTimer(this);
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    check->setInterval(drainCheck);
    connect(check, &QTimer::timeout, this, [this, check, fd, since, text] {
        int left = 0;
        const bool readerGone = ioctl(fd, FIONREAD, &left) != 0;
        // Unread bytes keep the pipe open until drainBound; if some are left then, the fetch ends
        // as not taken.
        if (!readerGone && left > 0 && since->elapsed() < drainBound.count())
            return;
        check->stop();
        check->deleteLater();
        // Only this close shows the reader the end of the data, so the finishing time starts here.
        close(fd);
        if (readerGone || left > 0 || !text)
            return endFetch(text, false);
        // The bounds give a reader that asked at once some time to finish, and keep a paste made
        // long after the copy from counting as under way for just as long.
        const auto finishing =
            std::clamp(std::chrono::milliseconds(finishingTimes * text->askedAfter), finishingLeast, finishingMost);
        QTimer::singleShot(finishing, this, [this, text] { endFetch(text, true); });
    });
    check->start();
}

// Counted against the offer it was asked of, which a newer offer of ours
// replaces with counts of its own.
void DataControlSelections::endFetch(std::optional<Fetch> text, bool taken)
{
    if (!text)
        return;
    Slot& s = slot(text->which);
    // A fetch asked of offer 3 that ends after offer 4 was made changes nothing; lowering the new
    // count would take it to -1.
    if (!s.source || s.offers != text->offer)
        return;
    --s.textFetchesUnderway;
    if (taken)
        ++s.textFetches;
}
