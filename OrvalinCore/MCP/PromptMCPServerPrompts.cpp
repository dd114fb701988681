/*
 * Answers prompts/list and prompts/get. Each takes a repository for the one request and ends in a
 * JSON-RPC error when the store does not read. The list goes out as JSON already written, kept
 * through the repository and reused while records and translations stay the same. A single prompt
 * is found by name, filled with the caller's text and built as a JSON tree.
 */
#include "OrvalinCore/MCP/PromptMCPServer.h"

#include "OrvalinCore/MCP/WrittenPromptList.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"

PromptMCPServer::Answer PromptMCPServer::promptList() const
{
    const std::unique_ptr<VanelRepository> repository = m_repository();
    if (const std::optional<QString> why = unreadableStore(*repository))
        return {std::nullopt, {-32603, *why}};
    // The list changes only with the boards, the vanels and the translations.
    static const QString kept = QStringLiteral("prompts/list");
    const auto earlier = repository->workedOutFromRecords<WrittenPromptList>(kept);
    // The lookup above goes by the records alone, so a change of translations has to be asked
    // about here; otherwise names in the former language would go out.
    if (earlier && earlier->translatesAsNow())
        return {std::nullopt, {}, earlier->result()};
    // Whatever it was written from, the last list lends each prompt written
    // from the same texts.
    const auto last = repository->lastWorkedOutFromRecords<WrittenPromptList>(kept);
    const auto made = WrittenPromptList::write(*repository, last.get(),
                                               repository->keepsWorkedOutFromRecords() ? WrittenPromptList::Lends::yes
                                                                                       : WrittenPromptList::Lends::no);
    repository->keepWorkedOutFromRecords(kept, made);
    return {std::nullopt, {}, made->result()};
}

PromptMCPServer::Answer PromptMCPServer::prompt(const JsonValue& params) const
{
    const std::unique_ptr<VanelRepository> repository = m_repository();
    if (const std::optional<QString> why = unreadableStore(*repository))
        return {std::nullopt, {-32603, *why}};
    const QString name = params.stringMember(u"name").value_or(QString());
    const JsonValue* arguments = params.member(u"arguments");
    // Missing arguments, or a text that is not a JSON string, such as 5, count as empty input, and
    // the prompt is still filled.
    const QString input = arguments && arguments->isObject()
        ? arguments->stringMember(u"text").value_or(QString())
        : QString();

    const auto item = PromptCatalogue::find(name, *repository);
    if (!item)
        return {std::nullopt, {-32602, QStringLiteral("No prompt called ") + name + QStringLiteral(".")}};
    const auto filled = PromptCatalogue::fill(*item, input, m_clock.now());
    // The name was good but the stored wording does not parse, so this is -32603 rather than the
    // -32602 of an unknown name.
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
