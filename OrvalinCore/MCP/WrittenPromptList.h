#pragma once

#include "OrvalinCore/MCP/EarlierPrompts.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class VanelRepository;

// The prompts/list result as written, with the translations it showed and
// what each prompt in it was written from. Kept beside the boards' and
// vanels' decodes, it stands for a fresh list while those files keep their
// bytes and the translations are still the same. After a change, the next
// list copies the bytes of every prompt written from the very same texts
// instead of writing it again: the first list after an edit of one prompt
// writes that one.
class WrittenPromptList {
public:
    // The repository's catalogue written as a fresh list writes it, taking
    // from `earlier` (when given) each prompt it wrote from the same texts.
    // Only a list that `lends` on to the next keeps what its prompts were
    // written from.
    enum class Lends { no, yes };
    static std::shared_ptr<const WrittenPromptList> write(const VanelRepository& repository,
                                                          const WrittenPromptList* earlier, Lends lends);

    const QByteArray& result() const { return m_result; }
    // Whether every text looked up in the translations still gives what the
    // list showed.
    bool translatesAsNow() const;

private:
    QByteArray m_result;
    // Each stored text that was looked up, and what the lookup gave.
    std::vector<std::pair<QString, QString>> m_translations;
    // Handed on to the list written next from this one, which stands in for
    // it: the texts are moved, not copied, since a copy writes to the data of
    // every text, elsewhere in memory for every prompt. A list that has
    // handed them on still stands for its files; it lends nothing more.
    mutable std::vector<EarlierPrompts::Prompt> m_prompts;
};
