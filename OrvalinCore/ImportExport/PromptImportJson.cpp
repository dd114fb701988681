// The JSON reader of PromptImport.
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "OrvalinCore/ImportExport/OrderedJson.h"
#include "OrvalinCore/Support/TextRules.h"

namespace {

using Items = std::vector<PromptImport::Item>;

QString trimmedValue(const QString& text)
{
    return TextRules::trimmed(text, TextRules::isSpaceTabOrLineFeed);
}

// The outer loop runs over the keys, so their order decides: `{"title":"B","name":"A"}` gives "A"
// for the name keys. Blank and non-string values are passed over, so a less preferred key can
// still supply the text. The given keys must be in lower case.
std::optional<QString> find(const QStringList& keys, const OrderedJson::Object& pairs)
{
    for (const QString& key : keys) {
        for (const auto& [pairKey, value] : pairs) {
            const QString* text = value.string();
            if (!text || pairKey.toLower() != key)
                continue;
            QString trimmed = trimmedValue(*text);
            if (!trimmed.isEmpty())
                return trimmed;
        }
    }
    return std::nullopt;
}

// Needed ahead of its definition because the three walkers call one another; the parser's depth
// limit also bounds this recursion.
void walk(const OrderedJson::Value& value, const std::optional<QString>& group, Items& items);

void walkArray(const OrderedJson::Array& array, const std::optional<QString>& group, Items& items)
{
    for (const OrderedJson::Value& element : array) {
        const QString* text = element.string();
        if (!text) {
            walk(element, group, items);
            continue;
        }
        const QString trimmed = trimmedValue(*text);
        // A bare string in an array is a prompt in itself, named from its first line and put in
        // the group handed down.
        if (!trimmed.isEmpty())
            items.push_back({group, PromptImport::nameFromWords(TextRules::firstLine(trimmed)), trimmed});
    }
}

void walkObject(const OrderedJson::Object& pairs, const std::optional<QString>& group, Items& items)
{
    const std::optional<QString> name = find(PromptImport::nameKeys(), pairs);
    // An object with a template text is one item, and nothing nested in it is searched. Its own
    // group goes before the inherited one.
    if (const auto text = find(PromptImport::templateKeys(), pairs)) {
        const auto ownGroup = find(PromptImport::groupKeys(), pairs);
        items.push_back({ownGroup ? ownGroup : group,
                         name.value_or(PromptImport::nameFromWords(TextRules::firstLine(*text))), *text});
        return;
    }
    for (const auto& [key, value] : pairs) {
        const QString lower = key.toLower();
        if (PromptImport::nameKeys().contains(lower) || PromptImport::groupKeys().contains(lower)
            || (!value.object() && !value.array()))
            continue;
        // A container key says nothing about its contents, so the object's name becomes the group:
        // `{"name":"Mail","prompts":["Hi"]}` puts "Hi" in "Mail". Any other key is itself the
        // group, in its original case, as in `{"Work":["Hi"]}`.
        if (PromptImport::containerKeys().contains(lower))
            walk(value, name ? name : group, items);
        else
            walk(value, key, items);
    }
}

void walk(const OrderedJson::Value& value, const std::optional<QString>& group, Items& items)
{
    // A string or other plain value that is the whole document matches neither branch and adds no
    // item.
    if (const auto* array = value.array())
        walkArray(*array, group, items);
    else if (const auto* object = value.object())
        walkObject(*object, group, items);
}

} // namespace

std::vector<PromptImport::Item> PromptImport::fromJSON(const QString& text)
{
    const auto value = OrderedJson::parseDocument(text);
    // Unreadable JSON gives an empty list, so read returns a present but empty result for it.
    if (!value)
        return {};
    Items items;
    walk(*value, std::nullopt, items);
    return withVisibleNames(std::move(items));
}
