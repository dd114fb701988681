/*
 * Answers for one selection from three sources: our own offer, the contents handed to the keeper,
 * or another program's offer read type by type. A write goes through offer() or keep(), and each
 * notes the selection's change count once the write is in place. Later calls compare that count,
 * or ask whether our offer still stands, to tell whose contents they are looking at. Exact
 * contents try the keeper first and fall back to an offer of our own.
 */
#include "Platform/Wayland/DataControlClipboard.h"

#include "Platform/ClipboardKeeperProcess.h"

namespace {

// The plain-text types in the order programs on Wayland offer them.
const QStringList plainTextTypes = {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("UTF8_STRING"),
                                    QStringLiteral("text/plain")};

} // namespace

DataControlClipboard::DataControlClipboard(DataControlSelections& selections, DataControlSelections::Which which)
    : m_selections(selections)
    , m_which(which)
{
}

DataControlClipboard::~DataControlClipboard() = default;

void DataControlClipboard::setKeeper(std::unique_ptr<ClipboardKeeperProcess> keeper)
{
    m_keeper = std::move(keeper);
}

bool DataControlClipboard::keptIsCurrent() const
{
    // Each reported change ends this, even one to equal contents: noted at 7, the count is 8 after
    // another program's copy.
    return m_kept && m_selections.changeCount(m_which) == m_changesAfterKeep;
}

QList<ClipboardItem> DataControlClipboard::items() const
{
    if (m_selections.ownOfferIsCurrent(m_which))
        return m_selections.ownItems(m_which);
    if (keptIsCurrent()) {
        ClipboardItem item;
        for (const ClipboardTarget& target : *m_kept)
            item.emplace(target.name, target.data);
        return {item};
    }
    ClipboardItem item;
    for (const QString& type : m_selections.types(m_which)) {
        // A type that cannot be read is left out and the others still count, whereas
        // exactContents() stops at the first failure.
        if (const std::optional<QByteArray> data = m_selections.read(m_which, type))
            item.emplace(type, *data);
    }
    if (item.empty())
        return {};
    return {item};
}

// Text goes in the types Wayland programs ask for: GTK 3 pastes only
// "text/plain;charset=utf-8" (or its X name), as Qt offers it beside
// "text/plain" on Wayland.
QList<ClipboardItem> DataControlClipboard::withWaylandTextTypes(QList<ClipboardItem> items)
{
    for (ClipboardItem& item : items) {
        const auto plain = item.find(QStringLiteral("text/plain"));
        if (plain == item.end())
            continue;
        const QByteArray text = plain->second;
        // emplace leaves a type the item already has, so data given for it explicitly is not
        // overwritten.
        item.emplace(plainTextTypes.front(), text);
        item.emplace(QStringLiteral("UTF8_STRING"), text);
    }
    return items;
}

void DataControlClipboard::replace(const QList<ClipboardItem>& items)
{
    offer(withWaylandTextTypes(items));
}

void DataControlClipboard::offer(const QList<ClipboardItem>& items)
{
    // Dropped first, since lastReplaceTook() judges by the keeper for as long as m_kept is set.
    m_kept.reset();
    m_selections.offer(m_which, items);
    ++m_writes;
    m_offeredTypes = false;
    for (const ClipboardItem& item : items)
        m_offeredTypes = m_offeredTypes || !item.empty();
    // The offer ends in a roundtrip, so changes reported during it are already in this count. An
    // empty write has no source to ask about, and this count is then the one sign that it still
    // stands.
    m_changesAfterWrite = m_selections.changeCount(m_which);
}

quint64 DataControlClipboard::changeCount() const
{
    return m_selections.changeCount(m_which);
}

QStringList DataControlClipboard::formats() const
{
    return m_selections.types(m_which);
}

std::optional<QString> DataControlClipboard::plainText() const
{
    const QStringList offered = m_selections.types(m_which);
    for (const QString& type : plainTextTypes) {
        if (!offered.contains(type))
            continue;
        // A failed read moves on to the next type.
        if (const std::optional<QByteArray> data = m_selections.read(m_which, type))
            return QString::fromUtf8(*data);
    }
    return std::nullopt;
}

int DataControlClipboard::writtenTextFetches() const
{
    return m_selections.ownTextFetches(m_which);
}

bool DataControlClipboard::writtenTextIsBeingFetched() const
{
    return m_selections.ownTextIsBeingFetched(m_which);
}

bool DataControlClipboard::isOwnedByTheFrontApp() const
{
    // Neither our contents nor the keeper's are the front app's, and a count of 0 means no
    // selection was reported yet.
    if (!frontAppSince || m_selections.ownOfferIsCurrent(m_which) || keptIsCurrent()
        || m_selections.changeCount(m_which) == 0)
        return false;
    const std::optional<qint64> since = frontAppSince();
    // With the app in front since 5000, a change at 5200 is its own and one at 4900 is not.
    return since && m_selections.changedAt(m_which) >= *since;
}

// Another program's copy since ends our write's hold, as on X11: the late
// copy watch sees that copy only so.
bool DataControlClipboard::lastReplaceTook() const
{
    if (m_kept)
        return keptIsCurrent();
    if (m_offeredTypes)
        return m_selections.ownOfferIsCurrent(m_which);
    return m_selections.changeCount(m_which) == m_changesAfterWrite;
}

std::optional<ExactContents> DataControlClipboard::exactContents()
{
    if (keptIsCurrent())
        return ExactContents{*m_kept, true};
    ExactContents contents;
    if (m_selections.ownOfferIsCurrent(m_which)) {
        for (const ClipboardItem& item : m_selections.ownItems(m_which))
            for (const auto& [type, data] : item)
                contents.targets.push_back({type, type, 8, data});
        return contents;
    }
    for (const QString& type : m_selections.types(m_which)) {
        const std::optional<QByteArray> data = m_selections.read(m_which, type);
        // Partial contents are never kept, so the rest need not be waited for.
        if (!data)
            return ExactContents{std::move(contents.targets), false};
        contents.targets.push_back({type, type, 8, *data});
    }
    return contents;
}

bool DataControlClipboard::offerExactly(const ClipboardTargets& targets)
{
    // Empty contents skip the keeper and clear the selection through offer().
    if (!targets.empty() && keep(targets))
        return true;
    ClipboardItem item;
    for (const ClipboardTarget& target : targets)
        item.emplace(target.name, target.data);
    // Exactly the types that were there, none added.
    offer(item.empty() ? QList<ClipboardItem>{} : QList<ClipboardItem>{item});
    return lastReplaceTook();
}

bool DataControlClipboard::keep(const ClipboardTargets& targets)
{
    // Nothing here has changed when the keeper fails, so offerExactly() can go on to our own
    // offer.
    if (!m_keeper || !m_keeper->keep(targets))
        return false;
    // The keeper's offer was in place before it answered; the compositor has
    // told us of it once it answers us.
    m_selections.catchUp();
    ++m_writes;
    m_offeredTypes = false;
    m_kept = targets;
    // Must follow catchUp(): read earlier, the count would miss the keeper's own offer, and
    // keptIsCurrent() would turn false as soon as that was reported.
    m_changesAfterKeep = m_selections.changeCount(m_which);
    return true;
}
