#pragma once

#include <QtGlobal>

#include <cstdint>

// Long text is looked at this many UTF-16 code units at a time: a test
// written in sixteen-bit lanes without branches lets the compiler check a
// whole block in a few vector steps, where a loop that stops at the first
// match goes unit by unit.
namespace CodeUnitBlock {

constexpr qsizetype size = 16;

// Whether `test` holds for any unit of the block at `at`. `test` takes a
// unit and answers 0xFFFF or 0, e.g. `std::uint16_t(-(unit == u'"'))`.
template <class Test>
bool any(const char16_t* at, Test test)
{
    std::uint16_t found = 0;
    for (qsizetype i = 0; i < size; ++i)
        found |= test(static_cast<std::uint16_t>(at[i]));
    return found != 0;
}

// 0xFFFF when `holds`, else 0: one lane of a test.
constexpr std::uint16_t lane(bool holds)
{
    return static_cast<std::uint16_t>(-static_cast<int>(holds));
}

} // namespace CodeUnitBlock
