#pragma once

#include <QtGlobal>

#include <bit>
#include <cstdint>
#include <cstring>

// Long text is looked at this many UTF-16 code units at a time, as vectors of
// lanes (GCC's and Clang's vector types): a test is written once for all the
// lanes of a block and compiles to a few vector steps, where a loop that stops
// at the first match goes unit by unit (and -O2 leaves a unit loop unvectorised).
namespace CodeUnitBlock {

constexpr qsizetype size = 16;

// Half a block: eight units, the width every x86-64 processor has, so that a
// test passes and returns it in registers on any target.
using Lanes = std::uint16_t __attribute__((vector_size(size)));

inline Lanes lanesAt(const char16_t* at)
{
    Lanes lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    return lanes;
}

// Whether `test` holds for any unit of the block at `at`. `test` takes Lanes
// and answers the lanes' comparison, all ones where it holds, e.g.
// `[](CodeUnitBlock::Lanes c) { return c == 0x22; }`; arithmetic on Lanes
// is unsigned and wraps in sixteen bits. Scalars beside Lanes are integers or
// std::uint16_t: Clang 14 crashes on a char16_t there.
template <class Test>
bool any(const char16_t* at, Test test)
{
    const auto found = test(lanesAt(at)) | test(lanesAt(at + size / 2));
    std::uint64_t words[2];
    static_assert(sizeof found == sizeof words);
    std::memcpy(words, &found, sizeof words);
    return (words[0] | words[1]) != 0;
}

// How many units of the block at `at` come before the first for which
// `test` holds; `size` when it holds for none.
template <class Test>
qsizetype firstWhere(const char16_t* at, Test test)
{
    constexpr int laneBits = 16;
    for (qsizetype half = 0; half < size; half += size / 2) {
        const auto found = test(lanesAt(at + half));
        std::uint64_t words[2];
        static_assert(sizeof found == sizeof words);
        std::memcpy(words, &found, sizeof words);
        for (qsizetype word = 0; word < 2; ++word) {
            if (words[word] == 0)
                continue;
            // The lane at the lowest address is the word's low end on a little-endian machine.
            const int before = std::endian::native == std::endian::little ? std::countr_zero(words[word])
                                                                          : std::countl_zero(words[word]);
            return half + word * 4 + before / laneBits;
        }
    }
    return size;
}

// The low byte of each unit of the block, written to `out`: the UTF-8 of a
// block of ASCII.
inline void narrow(const char16_t* at, char* out)
{
    using Units = std::uint16_t __attribute__((vector_size(2 * size)));
    using Bytes = std::uint8_t __attribute__((vector_size(size)));
    Units units;
    std::memcpy(&units, at, sizeof units);
    const Bytes bytes = __builtin_convertvector(units, Bytes);
    std::memcpy(out, &bytes, sizeof bytes);
}

} // namespace CodeUnitBlock
