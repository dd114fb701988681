/*
 * Polls the AI services and turns the answers into texts, status marks, flower images and a record
 * to share. A poll asks for the status of the web services first, then, when the meter shows, for
 * the usage of those that report it, and calls the listeners at the end. The answers land in maps
 * keyed by service; the texts, marks and images are worked out from those maps and the current
 * settings at each call, and a service without an entry counts as unknown or unread. Replies from
 * the reader check a QPointer before they touch the coordinator.
 */
#include "OrvalinAppKit/Usage/UsageCoordinator.h"

#include "OrvalinCore/Support/UnicodeText.h"
#include "Platform/OnDeviceModel.h"

#include "OrvalinGlance/Usage/UsageDateText.h"
#include "OrvalinGlance/Usage/UsageText.h"

#include "OrvalinCore/Models/Usage/UsageLimit.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Scheduler.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QSettings>

#include <algorithm>

namespace {

struct UsageCoordinatorText {
    Q_DECLARE_TR_FUNCTIONS(UsageCoordinator)
};

QColor statusColor(ServiceStatus status)
{
    switch (status) {
    case ServiceStatus::up: return QColor(52, 199, 89);
    case ServiceStatus::degraded: return QColor(255, 149, 0);
    case ServiceStatus::down: return QColor(255, 59, 48);
    case ServiceStatus::unknown: break;
    }
    return QColor(142, 142, 147);
}

// Looks a service up without adding it, as operator[] would, so a service not yet polled stays
// apart from one with a stored value.
template <class Map>
auto entry(const Map& map, AIService service) -> std::optional<typename Map::mapped_type>
{
    const auto found = map.find(service);
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

} // namespace

const QString UsageCoordinator::recordIDKey = QStringLiteral("sharedUsageRecordID");

UsageCoordinator::UsageCoordinator(VanelRepository& repository, UsageReading& reader,
                                   const OnDeviceModel& onDeviceModel, Scheduler& scheduler, QSettings& defaults,
                                   bool sandboxed, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_reader(reader)
    , m_onDeviceModel(onDeviceModel)
    , m_scheduler(scheduler)
    , m_defaults(defaults)
    , m_sandboxed(sandboxed)
    , m_clock(clock)
{
}

const std::vector<AIService>& UsageCoordinator::services()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Siri is added last; its state comes from the on-device model, not from the reader.
    static const std::vector<AIService> all = [] {
        std::vector<AIService> list = webServices();
        list.push_back(AIService::siri);
        return list;
    }();
    return all;
}

// ---- Polling ----

void UsageCoordinator::start()
{
    // A new generation number retires the timer of an earlier start(): if that one carried 4, this
    // one carries 5, and the old firing sees the mismatch and ends. The first poll runs at once
    // instead of waiting for the interval.
    scheduleTick(++m_generation);
    poll();
}

void UsageCoordinator::stop()
{
    // The pending firing finds another number and sets no successor. A poll already under way
    // still runs to its end and calls the listeners.
    ++m_generation;
}

// A repeating timer: each firing polls and sets the next, until start() is
// called again or the coordinator is gone.
void UsageCoordinator::scheduleTick(int generation)
{
    m_scheduler.after(pollInterval, [guard = QPointer<UsageCoordinator>(this), generation] {
        if (!guard || guard->m_generation != generation)
            return;
        // The next firing is set before the poll begins, so a reply that is late or never comes
        // cannot stop the timer.
        guard->scheduleTick(generation);
        guard->poll();
    });
}

void UsageCoordinator::poll(std::function<void()> done)
{
    // The steps inside use plain this: pollStatuses() and pollUsage() call done either directly or
    // after their guard has found the coordinator still there.
    pollStatuses(0, [this, done] {
        m_appleIntelligenceOn = m_onDeviceModel.isAvailable();
        auto told = [this, done] {
            if (m_onChange)
                m_onChange();
            if (auto record = shared(); record && m_onShare)
                m_onShare(*record);
            if (done)
                done();
        };
        if (meterShows()) {
            pollUsage(0, told);
        } else {
            // Readings taken before the meter was switched off would otherwise stay in the texts
            // and windows.
            m_readings.clear();
            told();
        }
    });
}

// One service after another, so a poll asks one server at a time.
void UsageCoordinator::pollStatuses(std::size_t index, std::function<void()> done)
{
    const std::vector<AIService> web = webServices();
    // Each reply asks for the next index, and the one past the end finishes the chain; an empty
    // list is finished at once.
    if (index >= web.size()) {
        done();
        return;
    }
    const AIService service = web[index];
    m_reader.status(service, [guard = QPointer<UsageCoordinator>(this), service, index, done](UsageReading::Status status) {
        if (!guard)
            return;
        guard->m_statuses[service] = status.status;
        if (status.trouble)
            guard->m_troubleLines[service] = *status.trouble;
        else
            guard->m_troubleLines.erase(service);
        guard->m_maintenance[service] = status.maintenance;
        guard->pollStatuses(index + 1, done);
    });
}

void UsageCoordinator::pollUsage(std::size_t index, std::function<void()> done)
{
    // The index counts within this filtered list, not within webServices(), and the list is built
    // the same way at each step. With three web services of which the second reports no usage,
    // index 1 is the third.
    std::vector<AIService> metered;
    std::ranges::copy_if(webServices(), std::back_inserter(metered), reportsUsage);
    if (index >= metered.size()) {
        done();
        return;
    }
    const AIService service = metered[index];
    m_reader.usage(service, [guard = QPointer<UsageCoordinator>(this), service, index, done](std::optional<Reading> reading) {
        if (!guard)
            return;
        // No reading removes the old one and leaves the usage line empty, whereas a failed reading
        // is stored and gets its own text.
        if (reading)
            guard->m_readings[service] = *reading;
        else
            guard->m_readings.erase(service);
        guard->pollUsage(index + 1, done);
    });
}

bool UsageCoordinator::meterShows() const
{
    return m_repository.settings().usageMeterOn && !m_sandboxed;
}

// ---- Texts ----

QString UsageCoordinator::line(AIService service) const
{
    if (service == AIService::siri) {
        //: AI usage, the Siri flower
        return m_appleIntelligenceOn ? UsageCoordinatorText::tr("Apple Intelligence is on.")
                                     //: AI usage, the Siri flower
                                     : UsageCoordinatorText::tr("Turn on Apple Intelligence in System Settings.");
    }
    if (!reportsUsage(service))
        //: AI usage, a service with no usage number; %1 is an AI service's name, such as Gemini
        return UsageCoordinatorText::tr("%1 reports status only.").arg(UnicodeText::isolated(title(service)));
    const auto kept = entry(m_readings, service);
    if (!kept)
        return {};
    switch (kept->kind) {
    case Reading::Kind::failed:
        //: AI usage
        return UsageCoordinatorText::tr("We could not read your usage. Try again in a few minutes.");
    case Reading::Kind::notSignedIn:
        return service == AIService::claude
            //: AI usage, the whole menu row until Claude is signed in
            ? UsageCoordinatorText::tr("Sign in to Claude to see usage")
            //: AI usage
            : UsageCoordinatorText::tr("Sign in to your ChatGPT account to see your usage.");
    case Reading::Kind::windows: break;
    }
    const auto shown = window(service);
    return shown ? reading(*shown) : QString();
}

std::optional<UsageWindow> UsageCoordinator::window(AIService service) const
{
    const auto kept = entry(m_readings, service);
    if (!kept || kept->kind != Reading::Kind::windows || kept->windows.empty())
        return std::nullopt;
    // The span from the settings wins, and without a match the first window stands in: with week
    // chosen and only a session window read, the session's number shows.
    const UsageWindow::Span span = m_repository.settings().usageMeterSpan;
    const auto chosen = std::ranges::find_if(kept->windows, [span](const UsageWindow& w) { return w.span == span; });
    return chosen != kept->windows.end() ? *chosen : kept->windows.front();
}

QString UsageCoordinator::reading(const UsageWindow& window) const
{
    const QString percent = QString::number(UsageText::rounded(window.percentUsed));
    if (!window.resetsAt)
        //: AI usage; %1 is a whole number from 0 to 100
        return UsageCoordinatorText::tr("%1% used").arg(percent);
    //: AI usage, with when the limit resets; %1 is a whole number from 0 to 100; %2 when the limit resets: a time of day (15:45), or a weekday and a time (Monday 15:45)
    return UsageCoordinatorText::tr("%1% used, resets %2")
        .arg(percent, UsageDateText::resetTime(*window.resetsAt, window.span, QLocale(), m_zone));
}

QString UsageCoordinator::statusWord(AIService service) const
{
    // This text replaces the general word only for degraded and down; a working service shows its
    // plain word even when a text is stored.
    const auto trouble = entry(m_troubleLines, service);
    switch (status(service)) {
    case ServiceStatus::up:
        //: AI service status
        return UsageCoordinatorText::tr("Working");
    case ServiceStatus::degraded:
        //: AI service status, when its status page names nothing
        return trouble ? *trouble : UsageCoordinatorText::tr("Slow replies");
    case ServiceStatus::down:
        //: AI service status
        return trouble ? *trouble : UsageCoordinatorText::tr("Offline");
    case ServiceStatus::unknown: break;
    }
    //: AI service status
    return UsageCoordinatorText::tr("Status unknown");
}

ServiceStatus UsageCoordinator::status(AIService service) const
{
    return entry(m_statuses, service).value_or(ServiceStatus::unknown);
}

std::vector<UsageWindow> UsageCoordinator::windows(AIService service) const
{
    const auto kept = entry(m_readings, service);
    if (!kept || kept->kind != Reading::Kind::windows)
        return {};
    std::vector<UsageWindow> sorted = kept->windows;
    // Only session before week counts as an order, and the stable sort leaves equals as they came:
    // week A, session B, week C becomes B, A, C.
    std::ranges::stable_sort(sorted, [](const UsageWindow& a, const UsageWindow& b) {
        return a.span == UsageWindow::Span::session && b.span == UsageWindow::Span::week;
    });
    return sorted;
}

// ---- Marks ----

UsageBloomView::Dot UsageCoordinator::dot(AIService service) const
{
    if (!m_repository.settings().usageFlower(service).dot)
        return UsageBloomView::Dot::none;
    // Maintenance comes before the status, so a service that is down during maintenance gets that
    // mark, not the major one. Up and unknown give no mark.
    if (entry(m_maintenance, service).value_or(false))
        return UsageBloomView::Dot::maintenance;
    switch (status(service)) {
    case ServiceStatus::degraded: return UsageBloomView::Dot::minor;
    case ServiceStatus::down: return UsageBloomView::Dot::major;
    default: return UsageBloomView::Dot::none;
    }
}

QImage UsageCoordinator::dot(ServiceStatus status)
{
    const int scale = 2;
    // Twice the pixels with a ratio of 2 lets the painter work in points: a dotPoints of 10 would
    // give 20 by 20 pixels and, after the inset of 1 on each side, a circle 8 points wide.
    QImage image(dotPoints * scale, dotPoints * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(statusColor(status));
    painter.drawEllipse(QRectF(0, 0, dotPoints, dotPoints).adjusted(1, 1, -1, -1));
    return image;
}

bool UsageCoordinator::isSetUp(AIService service) const
{
    if (service == AIService::siri)
        return m_appleIntelligenceOn;
    if (!reportsUsage(service))
        return true;
    const auto kept = entry(m_readings, service);
    return kept && kept->kind == Reading::Kind::windows;
}

bool UsageCoordinator::trouble(AIService service) const
{
    const auto status = entry(m_statuses, service);
    // A missing entry is an empty optional, which equals neither value, so a service not yet
    // polled is no trouble.
    return status == ServiceStatus::degraded || status == ServiceStatus::down;
}

bool UsageCoordinator::needsSignIn(AIService service) const
{
    const auto kept = entry(m_readings, service);
    return kept && kept->kind == Reading::Kind::notSignedIn;
}

// ---- Images ----

std::optional<UsageCoordinator::Image> UsageCoordinator::mainFlowerImage(const Bloom& bloom) const
{
    const AIService service = m_repository.settings().usageMainService;
    if (!meterShows() || !isSetUp(service))
        return std::nullopt;
    const auto percent = percentUsed(m_repository.settings().usageFlower(service).limit, windows(service));
    if (!percent)
        return std::nullopt;
    const auto image = renderFlower(bloom, *percent, service);
    if (!image)
        return std::nullopt;
    // Both values go into one arg() call, which fills them in a single pass, so a percent sign in
    // the first is not taken for a placeholder.
    return Image{*image, UsageCoordinatorText::tr("Orvalin. %1. %2", "Spoken description of the usage icon; %1 is the AI service, %2 its usage line")
                             .arg(UnicodeText::isolated(title(service)), line(service))};
}

std::optional<UsageCoordinator::Image> UsageCoordinator::menuBarImage(AIService service) const
{
    const Settings settings = m_repository.settings();
    const UsageFlower flower = settings.usageFlower(service);
    // The main service is left out because mainFlowerImage() draws it.
    if (!meterShows() || !flower.on || service == settings.usageMainService || !isSetUp(service))
        return std::nullopt;
    // A missing percentage is drawn as 0 here, while mainFlowerImage() gives no image for it.
    const double percent = percentUsed(flower.limit, windows(service)).value_or(0);
    const auto image = renderFlower(flower.bloom(), percent, service);
    if (!image)
        return std::nullopt;
    return Image{*image, title(service) + QStringLiteral(". ") + line(service)};
}

std::optional<QImage> UsageCoordinator::renderFlower(const Bloom& bloom, double percentUsed, AIService service) const
{
    const QImage image = UsageBloomView(bloom, percentUsed, dot(service), m_repository.settings().usageCountsDown)
                             .image(imagePoints, imageScale);
    if (image.isNull())
        return std::nullopt;
    return image;
}

// ---- Sharing ----

std::optional<SharedUsage> UsageCoordinator::shared() const
{
    if (!meterShows())
        return std::nullopt;
    auto listOf = [this](AIService service) {
        const auto kept = entry(m_readings, service);
        // A failed or signed-out reading goes in as an empty list, so one service's trouble does
        // not hold back the other's numbers.
        return kept && kept->kind == Reading::Kind::windows ? kept->windows : std::vector<UsageWindow>{};
    };
    SharedUsage record(recordID(), SharedUsage::thisComputer, listOf(AIService::claude), listOf(AIService::chatgpt),
                       m_clock.now());
    if (record.isEmpty())
        return std::nullopt;
    return record;
}

QUuid UsageCoordinator::recordID() const
{
    // A missing or malformed value parses to a null id; a fresh one is then made and stored, so
    // later records carry the same id.
    const QUuid kept(m_defaults.value(recordIDKey).toString());
    if (!kept.isNull())
        return kept;
    const QUuid made = QUuid::createUuid();
    m_defaults.setValue(recordIDKey, made.toString(QUuid::WithoutBraces).toUpper());
    return made;
}
