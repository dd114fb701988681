/*
 * Stores the usage look as JSON and finds a service's flower in it. FlowersCodec converts the
 * flower map to and from an object with one member per key, and jsonRecord() attaches it to the
 * flowers field.
 */
#include "OrvalinCore/Models/UsageLook.h"

bool UsageLook::FlowersCodec::read(const JsonElement& e, std::map<QString, UsageFlower>& out)
{
    if (!e.isObject())
        return false;
    // Filled locally first, so an entry that fails to read leaves out as it was.
    std::map<QString, UsageFlower> flowers;
    for (const auto& [key, value] : e.members()) {
        UsageFlower flower;
        if (!JsonCodec<UsageFlower>::read(value, flower))
            return false;
        // A repeated key keeps its last value. Keys aren't checked against the known services.
        flowers.insert_or_assign(key, flower);
    }
    out = std::move(flowers);
    return true;
}

void UsageLook::FlowersCodec::write(JsonWriter& w, const std::map<QString, UsageFlower>& flowers)
{
    w.beginObject();
    // The map iterates in key order, so the output order doesn't depend on insertion.
    for (const auto& [key, flower] : flowers) {
        w.key(key);
        JsonCodec<UsageFlower>::write(w, flower);
    }
    w.endObject();
}

UsageFlower UsageLook::flower(AIService service) const
{
    const auto stored = flowers.find(rawValue(service));
    return stored != flowers.end() ? stored->second : UsageFlower::standard(service);
}

const JsonRecord<UsageLook>& UsageLook::jsonRecord()
{
    static const JsonRecord<UsageLook> record = JsonRecord<UsageLook>()
        .field("style", &UsageLook::style)
        .field("countsDown", &UsageLook::countsDown)
        .field<std::map<QString, UsageFlower>, FlowersCodec>("flowers", &UsageLook::flowers);
    return record;
}
