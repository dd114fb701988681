#pragma once

#include "OrvalinCore/Repository/TwinVanels.h"
#include "OrvalinGlance/Sync/ConflictModel.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QSettings;
class VanelRepository;

// Asks, on the Sync window's duplicate page, about vanels that stand on the
// flower more than once: the extra copies are removed, or the sets are kept
// and never asked about again. A kept set is remembered by the ids of its
// vanels, so a new copy makes a new set, which is asked about.
class TwinVanelsWindowController {
public:
    // The texts under it name the kept sets.
    static inline const QString keptKey = QStringLiteral("twinVanelsKept");

    TwinVanelsWindowController(VanelRepository& repository, ConflictModel& questions, std::function<void()> show,
                               std::function<void()> hide, QSettings& defaults);
    TwinVanelsWindowController(const TwinVanelsWindowController&) = delete;
    TwinVanelsWindowController& operator=(const TwinVanelsWindowController&) = delete;

    // Told after extra copies were removed.
    std::function<void()> onChanged;
    // The removal did not reach the disk; the text says why.
    std::function<void(const QString& reason)> onWriteFailed;

    // Fills the duplicate page with the sets not kept before and shows the
    // window; with none, takes a page left from before away.
    void checkAndAsk();

private:
    QStringList keptSignatures() const;
    std::vector<ConflictModel::Twins::Row> rowsFor(const std::vector<TwinSet>& sets) const;
    // Takes the duplicate page away, and the window with it when no page is left.
    void closePage();

    VanelRepository& m_repository;
    ConflictModel& m_questions;
    std::function<void()> m_show;
    std::function<void()> m_hide;
    QSettings& m_defaults;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
