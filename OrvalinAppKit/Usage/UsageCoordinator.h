#pragma once

#include "OrvalinServices/Usage/UsageReading.h"

#include "OrvalinGlance/Usage/UsageBloomView.h"

#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/ServiceStatus.h"
#include "OrvalinCore/Models/Usage/UsageWindow.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Sync/SharedUsage.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class OnDeviceModel;
class QSettings;
class Scheduler;
class VanelRepository;

// Keeps the app's picture of the user's AI services: every five minutes, and
// once at start, it reads each service's status page, whether the on-device
// model is on, and (while the usage meter is on) the plan usage of Claude and
// ChatGPT. It answers what the tray shows for a service, its usage line,
// status word, windows, status dot and usage-flower images, tells its owner
// after each poll and hands over this computer's usage record for syncing.
// Main thread only.
class UsageCoordinator final : public QObject {
public:
    using Reading = UsageReading::Reading;

    // A flower for the tray, with what a screen reader says of it.
    struct Image {
        QImage image;
        QString description;
    };

    static constexpr std::chrono::seconds pollInterval{300};
    // Of the tray's flower images, in points; they are drawn at twice that.
    static constexpr int imagePoints = 18;
    static constexpr int imageScale = 2;
    static constexpr int dotPoints = 10;
    static const QString recordIDKey;

    // `defaults` are the app's own; `sandboxed` leaves usage unread.
    UsageCoordinator(VanelRepository& repository, UsageReading& reader, const OnDeviceModel& onDeviceModel,
                     Scheduler& scheduler, QSettings& defaults, bool sandboxed,
                     const Clock& clock = Clock::system(), QObject* parent = nullptr);

    // The services the tray deals with, in menu order.
    static const std::vector<AIService>& services();

    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    void setOnShare(std::function<void(const SharedUsage&)> onShare) { m_onShare = std::move(onShare); }
    // Reset times in the lines are told in this zone.
    void setTimeZone(const QTimeZone& zone) { m_zone = zone; }

    // Polls now and then every five minutes; calling it again starts over.
    void start();
    // No more timed polls; answers of a poll under way are still taken in.
    void stop();
    // One poll; `done` runs after it has told its owner.
    void poll(std::function<void()> done = {});

    QString line(AIService service) const;
    QString statusWord(AIService service) const;
    // The last status its page gave; unknown before the first.
    ServiceStatus status(AIService service) const;
    // The session window before the week window.
    std::vector<UsageWindow> windows(AIService service) const;
    UsageBloomView::Dot dot(AIService service) const;
    // A small dot of the status's colour for a menu row.
    static QImage dot(ServiceStatus status);
    bool isSetUp(AIService service) const;
    bool trouble(AIService service) const;
    bool needsSignIn(AIService service) const;

    // The app's own tray flower showing the main service's usage.
    std::optional<Image> mainFlowerImage(const Bloom& bloom) const;
    // A service's own tray flower.
    std::optional<Image> menuBarImage(AIService service) const;

    // This computer's usage record, while the meter is on and read.
    std::optional<SharedUsage> shared() const;
    // The same for this computer from its first use on.
    QUuid recordID() const;

    // The window the usage line describes.
    std::optional<UsageWindow> window(AIService service) const;
    // The line for one window.
    QString reading(const UsageWindow& window) const;

    bool appleIntelligenceOn() const { return m_appleIntelligenceOn; }

private:
    void scheduleTick(int generation);
    void pollStatuses(std::size_t index, std::function<void()> done);
    void pollUsage(std::size_t index, std::function<void()> done);
    bool meterShows() const;
    std::optional<QImage> renderFlower(const Bloom& bloom, double percentUsed, AIService service) const;

    VanelRepository& m_repository;
    UsageReading& m_reader;
    const OnDeviceModel& m_onDeviceModel;
    Scheduler& m_scheduler;
    QSettings& m_defaults;
    bool m_sandboxed;
    const Clock& m_clock;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    int m_generation = 0;

    std::map<AIService, ServiceStatus> m_statuses;
    std::map<AIService, bool> m_maintenance;
    std::map<AIService, QString> m_troubleLines;
    std::map<AIService, Reading> m_readings;
    bool m_appleIntelligenceOn = false;
    std::function<void()> m_onChange;
    std::function<void(const SharedUsage&)> m_onShare;
};
