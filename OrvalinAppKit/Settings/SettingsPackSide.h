#pragma once

#include "OrvalinCore/Models/Packs/PackStatus.h"
#include "OrvalinCore/Models/Packs/PackSummary.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// What the settings window needs of the prompt packs: their rows, the names
// of packs whose new prompts arrived, a check for new prompts, and
// subscribing. The pack coordinator gives it; the window works without one.
class SettingsPackSide {
public:
    // A message for the user, or nothing on success.
    using Answer = std::function<void(std::optional<QString> message)>;

    virtual ~SettingsPackSide() = default;

    // An immediate check, then one a day.
    virtual void start() = 0;
    virtual void check(bool force, Answer done) = 0;
    virtual std::vector<PackStatus> rows() const = 0;
    // The note about newly arrived prompts, when there is one.
    virtual std::optional<QString> arrivedNotice() const = 0;
    // Names of the packs whose new prompts arrived, not yet seen.
    virtual QStringList arrived() const = 0;
    virtual void subscribe(const PackSummary& pack, Answer done) = 0;
    // The pack's prompts go with it; a message when the store refused.
    virtual std::optional<QString> unsubscribe(const PackSummary& pack) = 0;

    // Set by the settings window: the packs or their prompts changed.
    std::function<void()> onChanged;
};
