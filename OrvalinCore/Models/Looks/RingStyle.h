/*
 * Describes a ring's look as two independent choices, each an enum with a raw text and a title,
 * and compared member by member.
 */
#pragma once

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QString>

// How the ring's vanels look: their surface and the colour of their names.
struct RingStyle {
    enum class Fill { glass, color };
    enum class Label { automatic, white, black, flower };

    // These defaults are also what a newly made style holds before any key is read into it.
    Fill fill = Fill::glass;
    Label label = Label::automatic;

    bool operator==(const RingStyle&) const = default;

    static const JsonRecord<RingStyle>& jsonRecord();
};

template <>
struct EnumTraits<RingStyle::Fill> {
    static constexpr std::array cases{
        std::pair{RingStyle::Fill::glass, "glass"},
        std::pair{RingStyle::Fill::color, "color"},
    };
};

// A new label needs a pair here and a title in the source file. Each std::pair deduces its text as
// const char*, so texts of different lengths still fit one array.
template <>
struct EnumTraits<RingStyle::Label> {
    static constexpr std::array cases{
        std::pair{RingStyle::Label::automatic, "automatic"},
        std::pair{RingStyle::Label::white, "white"},
        std::pair{RingStyle::Label::black, "black"},
        std::pair{RingStyle::Label::flower, "flower"},
    };
};

QString title(RingStyle::Fill fill);
QString title(RingStyle::Label label);
