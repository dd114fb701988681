#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <optional>

// Which inner ring the open flower shows in place of the outer one: the
// members of a group vanel, or the clipboard history.
class InnerRing {
public:
    static InnerRing group(const Vanel& group) { return InnerRing(group); }
    static InnerRing clipboard() { return InnerRing(std::nullopt); }

    bool isClipboard() const { return !m_group; }
    // The group whose members show; absent for the clipboard ring.
    const std::optional<Vanel>& groupVanel() const { return m_group; }

    // Two group rings are equal when their vanels are, field by field.
    bool operator==(const InnerRing&) const = default;

private:
    explicit InnerRing(std::optional<Vanel> group) : m_group(std::move(group)) {}

    std::optional<Vanel> m_group;
};
