/*
 * Supplies each service's default flower, chooses between a stored flower and that default, and
 * describes the JSON form. The default applies only when the map has no entry for the service; a
 * stored entry is never merged with it.
 */
#include "OrvalinCore/Models/Usage/UsageFlower.h"

namespace {

// Unlike a bloom's, a flower's kind or tint that names no case keeps the
// flower's own default instead of becoming the first case.
template <class T>
struct ExactRawCodec {
    // Assigns out only after the text has matched a case, so a failed read leaves the caller's
    // value in place.
    static bool read(const JsonElement& e, T& out)
    {
        const auto text = e.toString();
        const auto value = text ? T::fromRawValue(*text) : std::nullopt;
        if (!value)
            return false;
        out = *value;
        return true;
    }
    static void write(JsonWriter& w, T v) { w.value(v.rawValue()); }
};

// Sets just the values that differ between services; inMenu, limit and dot keep the struct's
// defaults.
UsageFlower flower(bool on, FlowerKind kind, FlowerTint tint)
{
    UsageFlower result;
    result.on = on;
    result.kind = kind;
    result.tint = tint;
    return result;
}

} // namespace

UsageFlower UsageFlower::standard(AIService service)
{
    switch (service) {
    case AIService::claude: return flower(true, FlowerKind::sunflower, FlowerTint::orange);
    case AIService::chatgpt: return flower(true, FlowerKind::rose, FlowerTint::red);
    case AIService::gemini: return flower(false, FlowerKind::lily, FlowerTint::blue);
    case AIService::copilot: return flower(false, FlowerKind::tulip, FlowerTint::green);
    case AIService::siri: return flower(true, FlowerKind::blossom, FlowerTint::purple);
    }
    return {};
}

UsageFlower UsageFlower::chosen(AIService service, const std::map<QString, UsageFlower>& flowers)
{
    // The key is the raw value, such as "claude", so changing a raw value would orphan the flowers
    // stored under it.
    const auto stored = flowers.find(rawValue(service));
    return stored != flowers.end() ? stored->second : standard(service);
}

const JsonRecord<UsageFlower>& UsageFlower::jsonRecord()
{
    using P = JsonRecord<UsageFlower>::Presence;
    // Leniency falls back to the struct, not to standard(): an entry read into a fresh UsageFlower
    // without a kind is a daisy, even for a service whose standard flower is a rose.
    static const JsonRecord<UsageFlower> record = JsonRecord<UsageFlower>()
        .field("on", &UsageFlower::on, P::lenient)
        .field<FlowerKind, ExactRawCodec<FlowerKind>>("kind", &UsageFlower::kind, P::lenient)
        .field<FlowerTint, ExactRawCodec<FlowerTint>>("tint", &UsageFlower::tint, P::lenient)
        .field("inMenu", &UsageFlower::inMenu, P::lenient)
        .field("limit", &UsageFlower::limit, P::lenient)
        .field("dot", &UsageFlower::dot, P::lenient);
    return record;
}
