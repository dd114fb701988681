#pragma once

#include "Platform/ClipboardTargets.h"
#include "Platform/X11/XcbLink.h"

#include <chrono>
#include <optional>
#include <vector>

// Reads an X selection ("CLIPBOARD", "PRIMARY") target by target as its owner
// offers it: the same types, with the same bytes and encodings, where a
// toolkit's clipboard would give the formats it knows. Requests carry the
// server's current time, so an owner that claimed a moment ago answers them.
class X11SelectionReader final {
public:
    static constexpr std::chrono::milliseconds answerPatience{1000};

    explicit X11SelectionReader(const char* selection);

    bool isAvailable() const { return m_link.isAvailable(); }

    // Everything the current owner offers; absent when nobody owns the
    // selection. Partial when the owner does not list its types, or refuses
    // or fails to give one of them within the patience.
    std::optional<ExactContents> read();
    // The owner's text in the best encoding it offers; absent when nobody
    // owns the selection, it offers no text or does not give it.
    std::optional<QString> readText();

private:
    std::optional<std::vector<xcb_atom_t>> offeredTargets();
    std::optional<ClipboardTarget> fetch(xcb_atom_t target);
    bool fetchIncrementally(ClipboardTarget& fetched);
    xcb_get_property_reply_t* takeProperty();

    XcbLink m_link;
    xcb_atom_t m_selection = XCB_NONE;
    xcb_atom_t m_property = XCB_NONE;
};
