#include "OrvalinServices/Sync/SyncRunner.h"

#include "OrvalinCore/Models/Looks/FlowerKind.h"
#include "OrvalinCore/Models/Looks/FlowerTint.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/InterfaceLanguage.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinCore/Sync/SyncCoder.h"
#include "OrvalinCore/Sync/SyncEngine.h"
#include "OrvalinCore/Sync/SyncMerge.h"
#include "OrvalinCore/Sync/SyncedSettings.h"
#include "OrvalinCore/Sync/SyncedSubscription.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Unchanged as stored when the text names no shape or colour.
QString flowerName(const QString& raw)
{
    const auto kind = FlowerKind::fromRawValue(raw);
    return kind ? kind->displayName() : raw;
}

QString tintName(const QString& raw)
{
    const auto tint = FlowerTint::fromRawValue(raw);
    return tint ? InterfaceLanguage::nameInSentence(tint->displayName()) : raw;
}

QString deleted()
{
    //: Sync conflict screen, what happened to this prompt
    return QCoreApplication::translate("SyncRunner", "Deleted");
}

std::optional<SyncRunner::Version> describeVanel(const QByteArray& bytes)
{
    const auto vanel = SyncCoder::decode<Vanel>(bytes);
    if (!vanel)
        return std::nullopt;
    return SyncRunner::Version{vanel->name, vanel->deletedAt ? deleted() : vanel->templateText};
}

std::optional<SyncRunner::Version> describeBoard(const QByteArray& bytes)
{
    const auto board = SyncCoder::decode<Board>(bytes);
    if (!board)
        return std::nullopt;
    if (board->deletedAt) {
        //: Sync conflict screen, what happened to this board
        return SyncRunner::Version{board->name, QCoreApplication::translate("SyncRunner", "Deleted")};
    }
    //: Sync conflict screen, describes a board
    return SyncRunner::Version{board->name, board->isDefault ? QCoreApplication::translate("SyncRunner", "The vanel set that opens first")
                                                             : QCoreApplication::translate("SyncRunner", "One of your vanel sets")};
}

std::optional<SyncRunner::Version> describeSettings(const QByteArray& bytes)
{
    const auto settings = SyncCoder::decode<SyncedSettings>(bytes);
    if (!settings)
        return std::nullopt;
    QStringList lines;
    //: Sync conflict screen, settings summary: flower shape and color; %1 is a flower's name, %2 a colour's name, both as the design tab shows them
    lines << QCoreApplication::translate("SyncRunner", "%1 in %2.").arg(flowerName(settings->flower), tintName(settings->tint));
    //: Sync conflict screen, what happens when nothing is selected
    const QString fallback = settings->selectionFallback == u"useClipboard" ? QCoreApplication::translate("SyncRunner", "use whatever is on the clipboard")
                                                                             : QCoreApplication::translate("SyncRunner", "insert the instruction on its own");
    //: Sync conflict screen, settings summary: what happens with nothing selected; %1 is the choice for when nothing is selected, as the settings show it
    lines << QCoreApplication::translate("SyncRunner", "When nothing is selected: %1.").arg(fallback);
    //: Sync conflict screen, a setting is switched on / off
    const QString copies = settings->alsoCopyWhenInserting ? QCoreApplication::translate("SyncRunner", "on") : QCoreApplication::translate("SyncRunner", "off");
    //: Sync conflict screen, settings summary: whether a vanel also copies what it inserts; %1 is the word on or off, as translated here
    lines << QCoreApplication::translate("SyncRunner", "Also copy what a vanel inserts: %1.").arg(copies);
    if (settings->usage)
        lines << SyncRunner::usageSummary(*settings->usage);
    //: Sync conflict screen, name of the settings record
    return SyncRunner::Version{QCoreApplication::translate("SyncRunner", "Your settings"), lines.join(u'\n')};
}

std::optional<SyncRunner::Version> describeSubscription(const QByteArray& bytes)
{
    const auto subscription = SyncCoder::decode<SyncedSubscription>(bytes);
    if (!subscription)
        return std::nullopt;
    //: Sync conflict screen, what happened to a pack
    return SyncRunner::Version{SyncedSubscription::name(subscription->packID),
                               subscription->deletedAt ? QCoreApplication::translate("SyncRunner", "Removed") : QCoreApplication::translate("SyncRunner", "Added")};
}

QString lookOf(UsageStyle style)
{
    switch (style) {
    case UsageStyle::flowers:
        //: How usage shows: flowers
        return QCoreApplication::translate("SyncRunner", "Flowers");
    case UsageStyle::bars:
        //: How usage shows: bars
        return QCoreApplication::translate("SyncRunner", "Bars");
    case UsageStyle::both:
        //: How usage shows: flowers and bars
        return QCoreApplication::translate("SyncRunner", "Both");
    }
    return {};
}

// Reads the record of the kind from `bytes`, gives it a new revision and time,
// and hands it to `keep`; false when the bytes do not read or `keep` tells
// why the store refused it.
template <class R, class Keep>
bool restamped(const QByteArray& bytes, qint64 revision, const QDateTime& now, Keep keep)
{
    auto record = SyncCoder::decode<R>(bytes);
    if (!record)
        return false;
    record->revision = revision;
    record->updatedAt = now;
    return !keep(*record);
}

} // namespace

void SyncRunner::share(const SharedUsage& usage, std::shared_ptr<SyncTransport> transport,
                       std::function<void()> done)
{
    const auto finished = [done] {
        if (done)
            done();
    };
    if (usage.isEmpty() || m_running)
        return finished();
    if (m_lastShared && usage.sameNumbers(m_lastShared)
        && m_lastShared->updatedAt.secsTo(usage.updatedAt) < SharedUsage::oldAfterSeconds)
        return finished();
    std::optional<QString> why;
    const std::optional<Route> chosen = route(std::move(transport), why);
    if (!chosen)
        return finished();
    auto envelope = SyncEngine(chosen->transport, chosen->sealer).envelope(usage, SharedUsage::kind);
    if (!envelope.ok())
        return finished();
    chosen->transport->push({envelope.value()}, guarded([this, usage, finished](SyncResult<SyncTransport::Pushed> pushed) {
        if (pushed.ok()) {
            const auto& accepted = pushed.value().accepted;
            if (std::find(accepted.begin(), accepted.end(), usage.id) != accepted.end())
                m_lastShared = usage;
        }
        finished();
    }));
}

std::optional<std::pair<SyncRunner::Version, SyncRunner::Version>> SyncRunner::versions(
    const SyncConflict& conflict) const
{
    auto mine = describe(conflict.local, conflict.kind);
    auto theirs = describe(conflict.remote, conflict.kind);
    if (!mine || !theirs)
        return std::nullopt;
    return std::pair{std::move(*mine), std::move(*theirs)};
}

void SyncRunner::resolve(const Answers& answers)
{
    SyncLedger ledger = m_pendingOnICloud ? m_repository.iCloudSyncLedger() : m_repository.syncLedger();
    const std::shared_ptr<const SyncSealing> sealer =
        m_pendingOnICloud || !m_box ? std::shared_ptr<const SyncSealing>(std::make_shared<OpenBox>()) : m_box;
    for (const SyncConflict& conflict : m_pending) {
        const auto answer = answers.find(conflict.id);
        if (answer == answers.end())
            continue;
        // The user chose between the two sides shown; a record changed here
        // since then is asked about again rather than replaced.
        if (currentVersion(conflict.kind, conflict.id, *sealer) != conflict.localVersion)
            continue;
        const QByteArray& kept = answer->second ? conflict.local : conflict.remote;
        if (!store(conflict.kind, kept, SyncMerge::resolvedRevision(conflict.localRevision, conflict.remoteRevision)))
            continue;
        const SyncClock known = ledger.clocks.value(conflict.id);
        ledger.agree(conflict.id,
                     SyncAgreement{conflict.remoteVersion, conflict.remoteRevision, known.joined(conflict.remoteClock)});
    }
    // A ledger the store refuses agrees nothing: the next run asks again.
    if (m_pendingOnICloud)
        m_repository.updateICloudSyncLedger(ledger);
    else
        m_repository.updateSyncLedger(ledger);
    m_pending.clear();
}

// Any kind but these three is a vanel, as the passes name no other.
bool SyncRunner::store(const QString& kind, const QByteArray& bytes, qint64 revision)
{
    const QDateTime now = m_clock.now();
    if (kind == boardKind)
        return restamped<Board>(bytes, revision, now,
                                [this](const Board& b) { return m_repository.upsertIfWritten(b, false); });
    if (kind == SyncedSettings::kind)
        return restamped<SyncedSettings>(bytes, revision, now,
                                         [this](const SyncedSettings& s) { return m_repository.apply(s); });
    if (kind == subscriptionKind)
        return restamped<SyncedSubscription>(bytes, revision, now,
                                             [this](const SyncedSubscription& s) { return m_repository.apply(s); });
    return restamped<Vanel>(bytes, revision, now,
                            [this](const Vanel& v) { return m_repository.upsertIfWritten(v, false); });
}

void SyncRunner::postpone()
{
    m_pending.clear();
}

std::optional<SyncRunner::Version> SyncRunner::describe(const QByteArray& bytes, const QString& kind)
{
    if (kind == vanelKind)
        return describeVanel(bytes);
    if (kind == boardKind)
        return describeBoard(bytes);
    if (kind == SyncedSettings::kind)
        return describeSettings(bytes);
    if (kind == subscriptionKind)
        return describeSubscription(bytes);
    return std::nullopt;
}

QString SyncRunner::usageSummary(const QString& text)
{
    Settings settings;
    settings.applyUsageSyncText(text);
    //: Sync conflict screen, usage counts what is left / what is used
    const QString direction = settings.usageCountsDown ? QCoreApplication::translate("SyncRunner", "counting down") : QCoreApplication::translate("SyncRunner", "counting up");
    //: Sync conflict screen, settings summary: how AI usage shows; %1 is how the usage shows, %2 whether it counts down or up, both as the AI tab shows them
    QStringList sentences{QCoreApplication::translate("SyncRunner", "AI usage: %1, %2.").arg(lookOf(settings.usageStyle), direction)};
    for (AIService service : {AIService::claude, AIService::chatgpt}) {
        const UsageFlower flower = settings.usageFlower(service);
        //: Sync conflict screen, one AI's usage flower and color; %1 is an AI service's name, %2 a flower's name, %3 a colour's name
        sentences << QCoreApplication::translate("SyncRunner", "%1: %2 in %3.")
                         .arg(UnicodeText::isolated(title(service)), InterfaceLanguage::nameInSentence(flower.kind.displayName()),
                              InterfaceLanguage::nameInSentence(flower.tint.displayName()));
    }
    return sentences.join(u' ');
}
