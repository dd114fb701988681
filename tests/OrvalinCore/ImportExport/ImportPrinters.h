/*
 * Writes import records as text for GoogleTest's failure messages, where a board prints its
 * prompts one per line and each prompt borrows the item layout, so that prompts look alike
 * whichever reader made them.
 */
#pragma once

#include "OrvalinCore/ImportExport/PromptImport.h"
#include "OrvalinCore/ImportExport/PromptMarkdown.h"
#include "tests/Support/QStringPrinter.h"

#include <ostream>

// Readable failure output for the import records.

inline void printOptional(const std::optional<QString>& text, std::ostream* os)
{
    if (text)
        PrintTo(*text, os);
    else
        *os << "-";
}

inline void PrintTo(const PromptImport::Item& item, std::ostream* os)
{
    *os << "{group ";
    printOptional(item.group, os);
    *os << ", name ";
    PrintTo(item.name, os);
    *os << ", template ";
    PrintTo(item.templateText, os);
    *os << ", icon ";
    printOptional(item.icon, os);
    *os << ", action ";
    printOptional(item.action, os);
    *os << (item.isEnabled ? ", on}" : ", off}");
}

inline void PrintTo(const PromptMarkdown::Prompt& prompt, std::ostream* os)
{
    // A Markdown prompt gets no group here, so it prints as an item whose group shows as "-"; the
    // initialiser follows Item's field order.
    PrintTo(PromptImport::Item{std::nullopt, prompt.name, prompt.templateText, prompt.icon, prompt.action,
                               prompt.isEnabled},
            os);
}

inline void PrintTo(const PromptMarkdown::Board& board, std::ostream* os)
{
    *os << "\n board ";
    printOptional(board.name, os);
    for (const PromptMarkdown::Prompt& prompt : board.prompts) {
        *os << "\n  ";
        PrintTo(prompt, os);
    }
}
