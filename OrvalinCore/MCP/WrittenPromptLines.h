#pragma once

#include "OrvalinCore/MCP/EarlierPrompts.h"
#include "OrvalinCore/MCP/WrittenPromptList.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

class VanelRepository;

// The list_prompts result as written: a line for each offered vanel, its name
// and the first line of its wording. Kept beside the boards' and vanels'
// decodes, it stands for a fresh list while those files keep their bytes.
// After a change, the next list copies the bytes of every line written from
// the very same name and wording instead of reading and writing them again:
// the first list after another program rewrote the vanels file writes the
// changed ones.
class WrittenPromptLines {
public:
    // The repository's catalogue written as a fresh list writes it, taking
    // from `earlier` (when given) each line it wrote from the same texts.
    // Only a list that `lends` on to the next keeps what its lines were
    // written from.
    static std::shared_ptr<const WrittenPromptLines> write(const VanelRepository& repository,
                                                           const WrittenPromptLines* earlier,
                                                           WrittenPromptList::Lends lends);

    // Nothing when no prompt is listed.
    const std::optional<QByteArray>& result() const { return m_result; }

private:
    std::optional<QByteArray> m_result;
    // Handed on to the list written next from this one, as a written prompt
    // list hands its prompts on.
    mutable std::vector<EarlierPrompts::Prompt> m_lines;
};
