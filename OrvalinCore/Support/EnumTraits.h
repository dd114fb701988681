#pragma once

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// Enumerations stored by their raw strings declare their cases once:
//
//   enum class AppReach { joins, only, everywhere };
//   template <> struct EnumTraits<AppReach> {
//       static constexpr std::array cases{std::pair{AppReach::joins, "joins"}, ...};
//   };
//
// The order of `cases` is the order of allCases().
template <class E>
struct EnumTraits;

template <class E>
concept RawEnum = requires { EnumTraits<E>::cases; };

template <RawEnum E>
QString rawValue(E value)
{
    for (const auto& [item, raw] : EnumTraits<E>::cases) {
        if (item == value)
            return QString::fromUtf8(raw);
    }
    return {};
}

// Exact, case-sensitive match of a raw string; nothing for any other text.
template <RawEnum E>
std::optional<E> enumFromRaw(QStringView raw)
{
    for (const auto& [item, text] : EnumTraits<E>::cases) {
        if (raw == QLatin1String(text))
            return item;
    }
    return std::nullopt;
}

template <RawEnum E>
std::vector<E> allCases()
{
    std::vector<E> result;
    for (const auto& entry : EnumTraits<E>::cases)
        result.push_back(entry.first);
    return result;
}
