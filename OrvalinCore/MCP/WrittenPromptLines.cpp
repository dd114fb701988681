/*
 * Writes the offered vanels as lines of one JSON text, each a name and the first line of its
 * wording. The walk over the catalogue copies a line's bytes from the earlier result where it can
 * and composes the line afresh where it cannot. A list that lends on also records where each line
 * sits, and those positions only mean something together with the result they were measured in.
 */
#include "OrvalinCore/MCP/WrittenPromptLines.h"

#include "OrvalinCore/MCP/PromptCatalogue.h"
#include "OrvalinCore/Support/JsonWriter.h"

std::shared_ptr<const WrittenPromptLines> WrittenPromptLines::write(const VanelRepository& repository,
                                                                    const WrittenPromptLines* earlier,
                                                                    WrittenPromptList::Lends lends)
{
    auto written = std::make_shared<WrittenPromptLines>();
    const QByteArray* earlierResult = earlier && earlier->m_result ? &*earlier->m_result : nullptr;
    // The lines are moved out through the mutable member; the earlier result stays in place,
    // because the slices below are cut from it.
    EarlierPrompts lent(earlierResult ? std::move(earlier->m_lines) : std::vector<EarlierPrompts::Prompt>());
    const bool keeps = lends == WrittenPromptList::Lends::yes;
    JsonWriter result;
    if (earlierResult) {
        if (keeps)
            written->m_lines.reserve(lent.size() + lent.size() / 16);
        result.reserve(earlierResult->size() + earlierResult->size() / 16);
    }
    result.beginObject();
    result.key(u"content");
    result.beginArray();
    result.beginObject();
    result.key(u"text");
    result.beginString();
    bool listed = false;
    PromptCatalogue::FirstLines lines;
    PromptCatalogue::forEachOffered(repository, PromptCatalogue::Slugs::left,
                                    [&](const Vanel& vanel, const QString& slug) {
        // A line begins after a line break, where no half pair waits.
        if (listed)
            result.appendToString(u"\n");
        listed = true;
        EarlierPrompts::Prompt* same = lent.take(vanel.templateText, vanel.name, slug);
        if (same && result.appendWrittenToString(QByteArrayView(*earlierResult).sliced(same->start, same->length))) {
            // The offset still counts from the earlier result: with 500 bytes written after a copy
            // of 80, the line now starts at 420.
            same->start = result.writtenLength() - same->length;
            if (keeps)
                written->m_lines.push_back(std::move(*same));
            return true;
        }
        // Measured after the line break, which is no part of the line's bytes: a copied line gets
        // its own break above.
        const qsizetype start = result.writtenLength();
        result.appendToString(vanel.name);
        result.appendToString(u": ");
        lines.append(result, vanel.templateText);
        // A line that ends in half a pair has not written it yet.
        if (keeps && !result.holdsHalfPair())
            written->m_lines.push_back({vanel.templateText, vanel.name, slug, start, result.writtenLength() - start});
        return true;
    });
    if (!listed)
        return written;
    result.endString();
    result.key(u"type");
    result.value(QStringView(u"text"));
    result.endObject();
    result.endArray();
    result.endObject();
    written->m_result = result.take();
    return written;
}
