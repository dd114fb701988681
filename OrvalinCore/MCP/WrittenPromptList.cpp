/*
 * Writes the offered vanels as a JSON array of prompts in one walk, copying a prompt's bytes from
 * the earlier list where its wording, title and slug are the same. Texts are translated before
 * that match is tried, so a prompt is matched on what it shows. Each lookup is noted as well, and
 * translatesAsNow() repeats those lookups to tell whether the finished list still holds.
 */
#include "OrvalinCore/MCP/WrittenPromptList.h"

#include "OrvalinCore/MCP/PromptCatalogue.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "OrvalinCore/Support/Localized.h"

bool WrittenPromptList::translatesAsNow() const
{
    // A list that looked nothing up has no pairs here and passes in whatever language.
    for (const auto& [stored, shown] : m_translations) {
        if (Localized::tr(stored) != shown)
            return false;
    }
    return true;
}

std::shared_ptr<const WrittenPromptList> WrittenPromptList::write(const VanelRepository& repository,
                                                                  const WrittenPromptList* earlier, Lends lends)
{
    // Written as it is walked, keys in sorted order, with no tree of the whole list.
    static const QByteArray arguments = JsonWriter::write(JsonArray{
        JsonObject{{"name", "text"}, {"description", "The text to work on"}, {"required", false}}});
    static const JsonWriter::Key argumentsKey(u"arguments");
    static const JsonWriter::Key descriptionKey(u"description");
    static const JsonWriter::Key nameKey(u"name");
    static const JsonWriter::Key titleKey(u"title");
    auto written = std::make_shared<WrittenPromptList>();
    JsonWriter list;
    // Taken even when this list does not lend on, so the earlier list can lend only once; its
    // result stays, and the copies below are cut from it.
    EarlierPrompts lent(earlier ? std::move(earlier->m_prompts) : std::vector<EarlierPrompts::Prompt>());
    // A list after a change is about as long as the one before: made at once,
    // its room is never copied into twice the room.
    if (earlier) {
        if (lends == Lends::yes)
            written->m_prompts.reserve(lent.size() + lent.size() / 16);
        list.reserve(earlier->m_result.size() + earlier->m_result.size() / 16);
    }
    list.beginObject();
    list.key(u"prompts");
    list.beginArray();
    PromptCatalogue::FirstLines lines;
    PromptCatalogue::forEachOffered(repository, PromptCatalogue::Slugs::given,
                                    [&](const Vanel& vanel, const QString& slug) {
        // Stored texts are not copied: a copy writes to the text's data,
        // elsewhere in memory for every vanel.
        const bool translatesWording = StarterText::translatesTemplateText(vanel);
        const bool translatesTitle = StarterText::translatesName(vanel);
        QString translatedWording;
        QString translatedTitle;
        if (translatesWording) {
            translatedWording = StarterText::templateText(vanel);
            // Noted before the match is tried, so that a copied prompt counts too; otherwise a
            // changed translation would go unseen for it.
            written->m_translations.emplace_back(vanel.templateText, translatedWording);
        }
        if (translatesTitle) {
            translatedTitle = StarterText::name(vanel);
            written->m_translations.emplace_back(vanel.name, translatedTitle);
        }
        // Bound to the local or to the stored text, both of which outlast this call, so choosing
        // copies neither.
        const QString& wording = translatesWording ? translatedWording : vanel.templateText;
        const QString& title = translatesTitle ? translatedTitle : vanel.name;
        if (EarlierPrompts::Prompt* same = lent.take(wording, title, slug)) {
            list.writtenValue(QByteArrayView(earlier->m_result).sliced(same->start, same->length));
            // The start counted from the earlier result; it must count from this one for the next
            // list to cut the right bytes.
            same->start = list.writtenLength() - same->length;
            if (lends == Lends::yes)
                written->m_prompts.push_back(std::move(*same));
            return true;
        }
        list.beginObject();
        // Steps back over the brace just written, so that the kept bytes run from brace to brace:
        // with 301 bytes written, the prompt starts at 300.
        const qsizetype start = list.writtenLength() - 1;
        list.key(argumentsKey);
        list.writtenValue(arguments);
        list.key(descriptionKey);
        list.beginString();
        lines.append(list, wording);
        list.endString();
        list.key(nameKey);
        list.value(slug);
        list.key(titleKey);
        list.value(title);
        list.endObject();
        if (lends == Lends::yes)
            written->m_prompts.push_back({wording, title, slug, start, list.writtenLength() - start});
        return true;
    });
    list.endArray();
    list.endObject();
    written->m_result = list.take();
    return written;
}
