#pragma once

#include "OrvalinServices/Text/SelectionSource.h"

#include <QString>

#include <optional>

// The text the user had selected in the front app, and how it was read.
struct SelectionResult {
    std::optional<QString> text;
    SelectionSource source = SelectionSource::none;
    // No copy was tried: the clipboard could not be read whole, so a copy
    // would have lost what it held.
    bool clipboardUnread = false;

    bool hasText() const { return text && !text->isEmpty(); }

    bool operator==(const SelectionResult&) const = default;
};
