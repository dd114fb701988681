#include "OrvalinCore/MCP/PromptMCPServer.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "OrvalinCore/Support/Localized.h"

namespace {

// The prompts/list result as written, with the translations it showed: kept
// beside the boards' and vanels' decodes, it stands for a fresh list while
// those files keep their bytes and the translations are still the same.
struct WrittenList {
    QByteArray result;
    // Each stored text that was looked up, and what the lookup gave.
    std::vector<std::pair<QString, QString>> translations;

    bool translatesAsNow() const
    {
        for (const auto& [stored, shown] : translations) {
            if (Localized::tr(stored) != shown)
                return false;
        }
        return true;
    }
};

WrittenList writtenList(const VanelRepository& repository)
{
    // Written as it is walked, keys in sorted order, with no tree of the whole list.
    static const QByteArray arguments = JsonWriter::write(JsonArray{
        JsonObject{{"name", "text"}, {"description", "The text to work on"}, {"required", false}}});
    static const JsonWriter::Key argumentsKey(u"arguments");
    static const JsonWriter::Key descriptionKey(u"description");
    static const JsonWriter::Key nameKey(u"name");
    static const JsonWriter::Key titleKey(u"title");
    WrittenList written;
    JsonWriter list;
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
            written.translations.emplace_back(vanel.templateText, translatedWording);
        }
        if (translatesTitle) {
            translatedTitle = StarterText::name(vanel);
            written.translations.emplace_back(vanel.name, translatedTitle);
        }
        const QString& wording = translatesWording ? translatedWording : vanel.templateText;
        const QString& title = translatesTitle ? translatedTitle : vanel.name;
        list.beginObject();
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
        return true;
    });
    list.endArray();
    list.endObject();
    written.result = list.take();
    return written;
}

} // namespace

PromptMCPServer::Answer PromptMCPServer::promptList() const
{
    const std::unique_ptr<VanelRepository> repository = m_repository();
    if (const std::optional<QString> why = unreadableStore(*repository))
        return {std::nullopt, {-32603, *why}};
    // The list changes only with the boards, the vanels and the translations.
    static const QString kept = QStringLiteral("prompts/list");
    const auto earlier = repository->workedOutFromRecords<WrittenList>(kept);
    if (earlier && earlier->translatesAsNow())
        return {std::nullopt, {}, earlier->result};
    auto made = std::make_shared<const WrittenList>(writtenList(*repository));
    repository->keepWorkedOutFromRecords(kept, made);
    return {std::nullopt, {}, made->result};
}

PromptMCPServer::Answer PromptMCPServer::prompt(const JsonValue& params) const
{
    const std::unique_ptr<VanelRepository> repository = m_repository();
    if (const std::optional<QString> why = unreadableStore(*repository))
        return {std::nullopt, {-32603, *why}};
    const QString name = params.stringMember(u"name").value_or(QString());
    const JsonValue* arguments = params.member(u"arguments");
    const QString input = arguments && arguments->isObject()
        ? arguments->stringMember(u"text").value_or(QString())
        : QString();

    const auto item = PromptCatalogue::find(name, *repository);
    if (!item)
        return {std::nullopt, {-32602, QStringLiteral("No prompt called ") + name + QStringLiteral(".")}};
    const auto filled = PromptCatalogue::fill(*item, input, m_clock.now());
    if (!filled)
        return {std::nullopt,
                {-32603, wordingMistake(*item)}};
    return {JsonValue(JsonObject{
                {"description", StarterText::name(*item)},
                {"messages", JsonArray{JsonObject{
                                 {"role", "user"},
                                 {"content", JsonObject{{"type", "text"}, {"text", *filled}}}}}},
            }),
            {}};
}
