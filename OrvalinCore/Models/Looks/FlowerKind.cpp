/*
 * Holds the drawing numbers and raw text of the flower shapes in one constant table and answers
 * questions about a kind from it. The getters index the table by the enum value, while a raw text
 * is found by scanning the rows. Reading JSON goes through that same scan and writing goes through
 * rawValue(), so the table's texts are also the stored form. The pansy's irregular vanels and the
 * translated names are kept in code instead.
 */
#include "OrvalinCore/Models/Looks/FlowerKind.h"

#include <QCoreApplication>
#include <QHashFunctions>

#include <array>
#include <numbers>

namespace {

struct KindRow {
    FlowerKind::Case kind;
    // Handed out without a copy: asked for every vanel of a ring at every opening.
    QStringView raw;
    int vanels;
    double fill;
    double centre;
    double sharpness;
    int rings;
    FlowerKind::Tip tip;
    double lean;
    FlowerKind::CentreTone centreTone;
};

using Tip = FlowerKind::Tip;
using Tone = FlowerKind::CentreTone;

// Rows stand in the order of FlowerKind::Case, because the case serves as the index: rose is 1,
// hence the second row. A row out of place would give one flower another's numbers and text. A new
// kind needs a row here, a larger array size and a name in displayName().
constexpr std::array<KindRow, 10> kindRows{{
    {FlowerKind::daisy, u"daisy", 8, 0.62, 0.26, 0.55, 1, Tip::point, 0, Tone::tint},
    {FlowerKind::rose, u"rose", 5, 0.85, 0.3, 0.35, 2, Tip::point, 0, Tone::tint},
    {FlowerKind::sunflower, u"sunflower", 12, 0.58, 0.4, 0.85, 1, Tip::point, 0, Tone::tint},
    {FlowerKind::lily, u"lily", 6, 0.7, 0.22, 0.95, 1, Tip::point, 0, Tone::tint},
    {FlowerKind::tulip, u"tulip", 6, 0.74, 0.2, 0.3, 1, Tip::point, 0, Tone::tint},
    {FlowerKind::blossom, u"blossom", 5, 0.84, 0.28, 0.1, 1, Tip::notch, 0, Tone::tint},
    {FlowerKind::hibiscus, u"hibiscus", 5, 1.1, 0.16, 0.05, 1, Tip::ruffle, 0, Tone::tint},
    {FlowerKind::plumeria, u"plumeria", 5, 0.95, 0.18, 0.3, 1, Tip::point, 0.55, Tone::yellow},
    {FlowerKind::forgetMeNot, u"forgetMeNot", 5, 0.8, 0.26, 0, 1, Tip::round, 0, Tone::yellow},
    {FlowerKind::pansy, u"pansy", 5, 0.95, 0.2, 0, 1, Tip::round, 0, Tone::dark},
}};

const KindRow& kindRowOf(FlowerKind::Case kind)
{
    return kindRows[static_cast<size_t>(kind)];
}

} // namespace

std::optional<FlowerKind> FlowerKind::fromRawValue(QStringView raw)
{
    for (const KindRow& row : kindRows) {
        if (raw == row.raw)
            return FlowerKind(row.kind);
    }
    return std::nullopt;
}

std::vector<FlowerKind> FlowerKind::allCases()
{
    std::vector<FlowerKind> result;
    for (const KindRow& row : kindRows)
        result.emplace_back(row.kind);
    return result;
}

QString FlowerKind::rawValue() const
{
    // The string points at the table's literal instead of copying it, which holds because literals
    // last as long as the program.
    const QStringView raw = kindRowOf(m_case).raw;
    return QString::fromRawData(raw.data(), raw.size());
}

QString FlowerKind::displayName() const
{
    // Without a default label a compiler can warn when a new kind has no name here. The third text
    // is part of the key by which Qt finds a translation, so rewording it detaches the existing
    // ones.
    switch (m_case) {
    case daisy: return QCoreApplication::translate("FlowerKind", "Daisy", "Flower shape, in the flower and color picker");
    case rose:
        return QCoreApplication::translate(
            "FlowerKind", "Rose", "Flower shape (the bloom, not the color pink), in the flower and color picker");
    case sunflower: return QCoreApplication::translate("FlowerKind", "Sunflower", "Flower shape, in the flower and color picker");
    case lily: return QCoreApplication::translate("FlowerKind", "Lily", "Flower shape, in the flower and color picker");
    case tulip: return QCoreApplication::translate("FlowerKind", "Tulip", "Flower shape, in the flower and color picker");
    case blossom: return QCoreApplication::translate("FlowerKind", "Cherry blossom", "Flower shape, in the flower and color picker");
    case hibiscus: return QCoreApplication::translate("FlowerKind", "Hibiscus", "Flower shape, in the flower and color picker");
    case plumeria: return QCoreApplication::translate("FlowerKind", "Plumeria", "Flower shape, in the flower and color picker");
    case forgetMeNot: return QCoreApplication::translate("FlowerKind", "Forget-me-not", "Flower shape, in the flower and color picker");
    case pansy: return QCoreApplication::translate("FlowerKind", "Pansy", "Flower shape, in the flower and color picker");
    }
    return {};
}

int FlowerKind::vanels() const { return kindRowOf(m_case).vanels; }
double FlowerKind::fill() const { return kindRowOf(m_case).fill; }
double FlowerKind::centre() const { return kindRowOf(m_case).centre; }
double FlowerKind::sharpness() const { return kindRowOf(m_case).sharpness; }
int FlowerKind::rings() const { return kindRowOf(m_case).rings; }
FlowerKind::Tip FlowerKind::tip() const { return kindRowOf(m_case).tip; }
double FlowerKind::lean() const { return kindRowOf(m_case).lean; }
FlowerKind::CentreTone FlowerKind::centreTone() const { return kindRowOf(m_case).centreTone; }

double FlowerKind::vanelSpan() const
{
    // Each vanel has an equal slot of the circle, and fill scales it: a daisy's slot is 45
    // degrees, of which 0.62 is 27.9, about 0.49 radians. Hibiscus takes 1.1 of 72 degrees, so its
    // vanels of 79.2 overlap.
    return fill() * 2 * std::numbers::pi / vanels();
}

std::optional<std::vector<double>> FlowerKind::vanelAngles() const
{
    if (m_case != pansy)
        return std::nullopt;
    // One angle for each of the five vanels in the pansy's row, matched by index with
    // vanelLengths(). Changing the count in one place means changing all three.
    return std::vector<double>{-28, 28, 100, 180, 260};
}

std::optional<std::vector<double>> FlowerKind::vanelLengths() const
{
    if (m_case != pansy)
        return std::nullopt;
    // The fourth vanel, pointing straight down, is 0.94 long; those at 100 and 260 degrees are
    // 0.86.
    return std::vector<double>{1, 1, 0.86, 0.94, 0.86};
}

size_t qHash(FlowerKind kind, size_t seed)
{
    // The cast to int selects Qt's integer hash; passing the kind itself would call this function
    // again.
    return qHash(static_cast<int>(FlowerKind::Case(kind)), seed);
}

bool JsonCodec<FlowerKind>::read(const JsonElement& e, FlowerKind& out)
{
    const auto text = e.toString();
    if (!text)
        return false;
    // An unknown text becomes daisy, and is written as "daisy" if the record is saved again.
    out = FlowerKind::fromRawValue(*text).value_or(FlowerKind::daisy);
    return true;
}
