#pragma once

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/JsonCodec.h"

#include <QString>

#include <optional>
#include <vector>

// One of the ten flower shapes, with the numbers from which it is drawn. The
// flower, its silhouette and the usage flowers all draw from these, so that
// every surface shows the same flower.
class FlowerKind {
public:
    enum Case { daisy, rose, sunflower, lily, tulip, blossom, hibiscus, plumeria, forgetMeNot, pansy };

    // The shape of a vanel's outer end.
    enum class Tip { point, notch, ruffle, round };
    // The colour of the centre disc.
    enum class CentreTone { tint, yellow, dark };

    constexpr FlowerKind(Case value = daisy) : m_case(value) {}
    constexpr operator Case() const { return m_case; }

    // Exact match of the raw value, else nothing.
    static std::optional<FlowerKind> fromRawValue(QStringView raw);
    static std::vector<FlowerKind> allCases();

    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString displayName() const;

    int vanels() const;
    // The share of its equal angular slot that one vanel covers; above 1 they overlap.
    double fill() const;
    // The angle one vanel covers, in radians.
    double vanelSpan() const;
    // Radius of the centre disc as a fraction of the flower's radius.
    double centre() const;
    // 0 is a fully round vanel, 1 fully pointed.
    double sharpness() const;
    int rings() const;
    double sweep() const { return 1; }
    bool hasCentre() const { return true; }
    bool isNotched() const { return m_case == blossom; }
    Tip tip() const;
    // Pinwheel turn of the vanels.
    double lean() const;
    CentreTone centreTone() const;
    // Irregular vanels (degrees clockwise from straight up, and length factors);
    // used only when exactly as many vanels are drawn as the lists hold.
    std::optional<std::vector<double>> vanelAngles() const;
    std::optional<std::vector<double>> vanelLengths() const;

private:
    Case m_case;
};

size_t qHash(FlowerKind kind, size_t seed = 0);

template <>
struct EnumTraits<FlowerKind::Tip> {
    static constexpr std::array cases{
        std::pair{FlowerKind::Tip::point, "point"},
        std::pair{FlowerKind::Tip::notch, "notch"},
        std::pair{FlowerKind::Tip::ruffle, "ruffle"},
        std::pair{FlowerKind::Tip::round, "round"},
    };
};

template <>
struct EnumTraits<FlowerKind::CentreTone> {
    static constexpr std::array cases{
        std::pair{FlowerKind::CentreTone::tint, "tint"},
        std::pair{FlowerKind::CentreTone::yellow, "yellow"},
        std::pair{FlowerKind::CentreTone::dark, "dark"},
    };
};

// A text naming no kind reads as the first kind, so that a flower added by a
// later version never makes a record unreadable; any other JSON type fails.
template <>
struct JsonCodec<FlowerKind> {
    static bool read(const JsonElement& e, FlowerKind& out);
    static void write(JsonWriter& w, FlowerKind v) { w.value(v.rawValue()); }
};
