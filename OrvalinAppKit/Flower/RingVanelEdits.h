#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinCore/Support/Clock.h"

#include <optional>
#include <vector>

class VanelRepository;

// The changes a user makes to vanels from the open ring: hiding one,
// duplicating one and dropping a dragged one on another's place. Every change
// is written through the repository at once; `failure` hears why a write
// did not reach the disk.
class RingVanelEdits {
public:
    explicit RingVanelEdits(VanelRepository& repository, const Clock& clock = Clock::system())
        : m_repository(repository), m_clock(clock)
    {
    }

    // Takes the stored vanel off the ring; false when it is not stored (the
    // clipboard vanels) or already deleted.
    bool hide(const Vanel& vanel, std::optional<StoreFileError>* failure = nullptr);
    // Stores a copy in the first slot free at or after the vanel's own, with
    // " copy" after the name the user sees; absent for the clipboard opener,
    // which is never stored: its copy would be an empty prompt.
    std::optional<Vanel> duplicate(const Vanel& vanel, std::optional<StoreFileError>* failure = nullptr);
    // The dragged vanel takes the stored slot of the vanel shown at `position`
    // of `shown`, which takes the dragged one's. Nothing moves onto itself, a
    // vanel that is not stored, or one of another board or group. True when
    // something was written.
    bool drop(const QUuid& draggedID, const std::vector<Vanel>& shown, int position,
              std::optional<StoreFileError>* failure = nullptr);

private:
    VanelRepository& m_repository;
    const Clock& m_clock;
};
