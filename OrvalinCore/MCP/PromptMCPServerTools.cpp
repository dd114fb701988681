/*
 * Describes the tools for tools/list and carries out tools/call. A call gets its own repository,
 * passes the check that the store reads, and is then sent by tool name to one method that lists,
 * fills, adds, changes or hands out a prompt for rewriting. The methods that take a name look it
 * up through PromptCatalogue::find, so they agree on what a name means. Failures come back as
 * ordinary tool results marked isError, and the two methods that write check everything before
 * their single upsert.
 */
#include "OrvalinCore/MCP/PromptMCPServer.h"

#include "OrvalinCore/AI/ImprovePrompt.h"
#include "OrvalinCore/MCP/WrittenPromptLines.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "OrvalinCore/Templating/TemplateEngine.h"

namespace {

JsonValue stringArgument(const char* description)
{
    return JsonObject{{"type", "string"}, {"description", description}};
}

JsonValue tool(const char* name, const char* title, const char* description, JsonObject properties,
               std::optional<JsonArray> required)
{
    JsonValue schema = JsonObject{{"type", "object"}, {"properties", std::move(properties)}};
    // With nullopt the schema has no "required" key at all, as for list_prompts, which takes no
    // arguments.
    if (required)
        schema.set(QStringLiteral("required"), std::move(*required));
    return JsonObject{{"name", name}, {"title", title}, {"description", description},
                      {"inputSchema", std::move(schema)}};
}

// Only a JSON string counts; anything else is as if it were not there.
std::optional<QString> argument(const JsonValue& arguments, QStringView name)
{
    return arguments.stringMember(name);
}

QString noPromptCalled(const QString& name)
{
    return QStringLiteral("No prompt called ") + name
        + QStringLiteral(". Call list_prompts to see the names.");
}

const QString placeholderMistake = QStringLiteral(
    "That wording has a mistake in its {{ }} placeholders. Use {{selection}} for the text it works on.");

// A name or wording that holds something once white space and line breaks are off its ends.
std::optional<QString> given(const std::optional<QString>& value)
{
    // Trimming only decides whether there is anything: " \n" gives nothing, while " Tighten "
    // comes back with its spaces. Callers trim a name themselves, and a wording keeps its own
    // white space.
    if (!value || value->trimmed().isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

const JsonArray& PromptMCPServer::tools()
{
    // Built on the first call and shared from then on. The names here have to match the ones
    // callTool compares with: a tool listed without a branch there would be offered and then
    // answered as unknown.
    static const JsonArray table{
        tool("list_prompts", "List prompts",
             "Lists the person's saved Orvalin prompts by name, with the first line of each.",
             JsonObject{}, std::nullopt),
        tool("add_prompt", "Save a new prompt",
             "Saves a new prompt in Orvalin, with the person's vanels. Only when the person asks to "
             "save one. {{selection}} in the wording is replaced by the text it works on.",
             {{"name", stringArgument("A short name for the vanel, like Tighten")},
              {"prompt", stringArgument("The prompt's wording")}},
             JsonArray{"name", "prompt"}),
        tool("edit_prompt", "Change a prompt",
             "Renames one of the person's prompts or changes its wording. Only when the person asks.",
             {{"name", stringArgument("The prompt's current name, as list_prompts gives it")},
              {"new_name", stringArgument("A new name, if it is being renamed")},
              {"prompt", stringArgument("New wording, if it is changing")}},
             JsonArray{"name"}),
        tool("use_prompt", "Use a prompt",
             "Fills one of the person's saved prompts with the text to work on and returns the "
             "finished prompt to follow.",
             {{"name", stringArgument("The prompt's name, as list_prompts gives it")},
              {"text", stringArgument("The text the prompt works on")}},
             JsonArray{"name"}),
        tool("improve_prompt", "Improve a prompt",
             "Gets one of the person's saved prompts and instructions for rewriting it more clearly. "
             "Show the improved prompt to the person, then only if they say so, save it with "
             "edit_prompt to replace it or add_prompt to keep both.",
             {{"name", stringArgument("The prompt's name, as list_prompts gives it")}},
             JsonArray{"name"}),
    };
    return table;
}

JsonValue PromptMCPServer::text(const QString& answer, bool isError)
{
    JsonValue result = JsonObject{
        {"content", JsonArray{JsonObject{{"type", "text"}, {"text", answer}}}}};
    // The key is written only for a failure; MCP reads a missing isError as false. A failure told
    // this way reaches the AI app as text it can act on, which a JSON-RPC error need not.
    if (isError)
        result.set(QStringLiteral("isError"), true);
    return result;
}

// Never "Saved" for a prompt that is not on disk: the AI app would tell the
// person it was kept.
JsonValue PromptMCPServer::notSaved(const QString& name, StoreFileError failure)
{
    return text(QStringLiteral("Orvalin could not save ") + name + QStringLiteral(": ") + message(failure),
                true);
}

std::optional<QString> PromptMCPServer::unreadableStore(const VanelRepository& repository)
{
    if (!repository.vanelsUnreadable())
        return std::nullopt;
    // Both values go in through one arg call, which replaces the markers in a single pass. With
    // two chained calls, a file name that holds "%2" would itself be filled with the directory.
    return QStringLiteral("Orvalin could not read %1 in %2, so it cannot tell which prompts there are. Mend or "
                          "replace that file, or open Orvalin, which keeps a copy of it aside.")
        .arg(repository.unreadableFiles().join(QStringLiteral(", ")), repository.storeDirectory());
}

QString PromptMCPServer::wordingMistake(const Vanel& vanel)
{
    return vanel.name + QStringLiteral(" has a mistake in its wording. Fix it in Orvalin.");
}

PromptMCPServer::Answer PromptMCPServer::callTool(const QString& name, const JsonValue& arguments) const
{
    const std::unique_ptr<VanelRepository> repository = m_repository();
    // This stands before the tool is chosen, so no tool can search or write a store that did not
    // read. Even an unknown tool name gets this answer in that state.
    if (const std::optional<QString> why = unreadableStore(*repository))
        return {text(*why, true), {}};
    // A missing name becomes an empty one here. addPrompt refuses that itself; the others look it
    // up and answer that there is no such prompt. editPrompt takes the whole arguments instead,
    // because it has to tell an absent new_name or prompt from a given one.
    const QString promptName = argument(arguments, u"name").value_or(QString());
    if (name == u"list_prompts")
        return listPrompts(*repository);
    if (name == u"add_prompt")
        return {addPrompt(promptName, argument(arguments, u"prompt").value_or(QString()), *repository), {}};
    if (name == u"edit_prompt")
        return {editPrompt(arguments, *repository), {}};
    if (name == u"use_prompt")
        return {usePrompt(promptName, argument(arguments, u"text").value_or(QString()), *repository), {}};
    if (name == u"improve_prompt")
        return {improvePrompt(promptName, *repository), {}};
    return {text(QStringLiteral("Orvalin has no tool called ") + name + QStringLiteral("."), true), {}};
}

PromptMCPServer::Answer PromptMCPServer::listPrompts(const VanelRepository& repository) const
{
    // Stored names and wordings only: the lines change with the boards and
    // vanels alone.
    static const QString kept = QStringLiteral("list_prompts");
    std::shared_ptr<const WrittenPromptLines> lines = repository.workedOutFromRecords<WrittenPromptLines>(kept);
    // Unlike promptList, nothing is asked about translations before the kept lines are used, as
    // they hold stored texts. The key differs from that list's too, so neither takes the other's
    // place.
    if (!lines) {
        // Whatever it was written from, the last list lends each line written
        // from the same texts.
        const auto last = repository.lastWorkedOutFromRecords<WrittenPromptLines>(kept);
        lines = WrittenPromptLines::write(repository, last.get(),
                                          repository.keepsWorkedOutFromRecords() ? WrittenPromptList::Lends::yes
                                                                                 : WrittenPromptList::Lends::no);
        repository.keepWorkedOutFromRecords(kept, lines);
    }
    // No result means there was no prompt to list. That is an answer, not an error, and it goes
    // out as a small JSON tree; only real lines take the path of the written result. The
    // dereference below relies on this check.
    if (!lines->result())
        return {text(QStringLiteral("No prompts saved yet.")), {}};
    return {std::nullopt, {}, *lines->result()};
}

JsonValue PromptMCPServer::usePrompt(const QString& name, const QString& input,
                                     const VanelRepository& repository) const
{
    const auto item = PromptCatalogue::find(name, repository);
    if (!item)
        return text(noPromptCalled(name), true);
    // Only a wording that does not parse gives nothing. Empty input is accepted, so a call without
    // "text" still returns the prompt.
    const auto filled = PromptCatalogue::fill(*item, input, m_clock.now());
    if (!filled)
        return text(wordingMistake(*item), true);
    return text(*filled);
}

JsonValue PromptMCPServer::addPrompt(const QString& name, const QString& wording,
                                     VanelRepository& repository) const
{
    // The name is stored trimmed, so the clash check below has to look for the trimmed form as
    // well. The wording is trimmed only for the emptiness test and is stored as it came.
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty() || wording.trimmed().isEmpty())
        return text(QStringLiteral("A prompt needs a name and its wording."), true);
    // The match is by slug, by stored name in any case or by id, so "tighten" is refused when
    // "Tighten" exists. Two prompts answering to one name would leave the later one out of reach
    // by that name.
    if (PromptCatalogue::find(trimmedName, repository))
        return text(QStringLiteral("There is already a prompt called ") + trimmedName
                        + QStringLiteral(". Use edit_prompt to change it."),
                    true);
    // Checked before saving, because fill gives nothing for a wording that does not parse: the
    // prompt would be stored but could not be used.
    if (TemplateEngine::parse(wording).error)
        return text(placeholderMistake, true);

    // The caller has no say in the place: a new prompt goes to the default board, in its next free
    // slot.
    const Board board = repository.defaultBoard();
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.boardID = board.id;
    vanel.name = trimmedName;
    vanel.iconSystemName = QStringLiteral("sparkles");
    vanel.actionType = ActionType::insertTemplate;
    vanel.templateText = wording;
    vanel.slot = repository.nextFreeSlotIn(board.id);
    vanel.isEnabled = true;
    // Stored dates keep whole seconds; so does the record kept as written.
    vanel.createdAt = IsoDate::wholeSeconds(m_clock.now());
    // Copied rather than read from the clock again, so that both dates of a new prompt are equal.
    vanel.updatedAt = vanel.createdAt;
    vanel.revision = 0;
    // upsert returns a failure or nothing, so "Saved" below is reached only when no failure was
    // reported.
    if (const auto failure = repository.upsert(vanel, true))
        return notSaved(trimmedName, *failure);
    return text(QStringLiteral("Saved ") + trimmedName
                + QStringLiteral(" in Orvalin. It is with their vanels now."));
}

JsonValue PromptMCPServer::editPrompt(const JsonValue& arguments, VanelRepository& repository) const
{
    const QString name = argument(arguments, u"name").value_or(QString());
    // Found by walking the store in place: a catalogue would copy every prompt.
    const auto item = PromptCatalogue::find(name, repository);
    if (!item)
        return text(noPromptCalled(name), true);
    // A reference into `item`, which has to outlive it. It stays as found, for the clash check and
    // the comparison at the end.
    const Vanel& stored = *item;
    if (stored.sourceID)
        return text(stored.name
                        + QStringLiteral(" comes from a prompt pack, so it cannot be changed. "
                                         "Save a new prompt instead."),
                    true);

    // All changes go into this copy. A refusal further down, such as a faulty wording after a good
    // new name, therefore leaves the store as it was.
    Vanel changed = stored;
    // The rename is looked at first, so a name clash is told even when the
    // new wording is faulty too.
    if (const auto newName = given(argument(arguments, u"new_name"))) {
        const QString trimmed = newName->trimmed();
        const auto clash = PromptCatalogue::find(trimmed, repository);
        // A prompt may clash with itself: renaming "tighten" to "Tighten" finds the same prompt,
        // since case is ignored. Comparing ids lets that through and refuses only a name held by
        // another prompt.
        if (clash && clash->id != stored.id)
            return text(QStringLiteral("There is already a prompt called ") + clash->name
                            + QStringLiteral("."),
                        true);
        changed.name = trimmed;
    }
    // A blank wording counts as not given, so this tool cannot empty a prompt; with a valid
    // new_name beside it, the rename still goes ahead.
    if (const auto wording = given(argument(arguments, u"prompt"))) {
        if (TemplateEngine::parse(*wording).error)
            return text(placeholderMistake, true);
        changed.templateText = *wording;
    }
    // Reached when neither value was given, when both were blank, or when they equal what is
    // stored, such as new_name "Tighten" for Tighten. Nothing is written then.
    if (changed == stored)
        return text(QStringLiteral("Nothing to change. Give new_name, prompt or both."), true);
    if (const auto failure = repository.upsert(changed, true))
        return notSaved(changed.name, *failure);
    return text(QStringLiteral("Changed ") + changed.name + QStringLiteral(" in Orvalin."));
}

JsonValue PromptMCPServer::improvePrompt(const QString& name, const VanelRepository& repository) const
{
    const auto item = PromptCatalogue::find(name, repository);
    if (!item)
        return text(noPromptCalled(name), true);
    // The stored wording goes out unfilled, with its placeholders, and is not parsed first, so
    // even one with a mistake in them can be rewritten. The repository is const here: saving takes
    // a later call. The name quoted is the stored one, not what the caller sent, which may have
    // been a slug or an id.
    return text(ImprovePrompt::request(item->templateText)
                + QStringLiteral("\n\nShow the person the improved prompt. Only if they say to keep it, "
                                 "save it with edit_prompt (name: \"")
                + item->name
                + QStringLiteral("\") to replace this one, or add_prompt to keep both. Do not save it yourself."));
}
