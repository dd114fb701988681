#pragma once

#include "OrvalinCore/ImportExport/PromptLink.h"
#include "OrvalinUI/Windows/ObservableModel.h"

#include <functional>
#include <optional>

// The shared-prompt sheet's state: what a received share link holds, and
// what its two buttons do. Main thread only.
class SharedPromptModel final : public ObservableModel {
    Q_OBJECT
public:
    explicit SharedPromptModel(std::optional<PromptLink::Shared> shared = std::nullopt, QObject* parent = nullptr)
        : ObservableModel(parent), m_shared(std::move(shared))
    {
    }

    // Absent while the sheet shows nothing.
    const std::optional<PromptLink::Shared>& shared() const { return m_shared; }
    void setShared(std::optional<PromptLink::Shared> shared) { publish(m_shared, std::move(shared)); }

    // "Keep it", with the content the button was shown with.
    std::function<void(const PromptLink::Shared&)> onKeep = [](const PromptLink::Shared&) {};
    // "No thanks".
    std::function<void()> onClose = [] {};

private:
    std::optional<PromptLink::Shared> m_shared;
};
