#pragma once

#include "OrvalinCore/ImportExport/PromptImport.h"
#include "tests/OrvalinCore/ImportExport/ImportPrinters.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Records and table checks shared by the prompt-import tests.
namespace ImportCases {

using Item = PromptImport::Item;
using Items = std::vector<Item>;
using Rows = std::vector<PromptImport::Row>;

// An enabled prompt with no icon or action, as most readers make them.
inline Item item(const QString& name, const QString& text, std::optional<QString> group = std::nullopt)
{
    return Item{std::move(group), name, text};
}

// One row of a table test: what it shows, what goes in, what must come out.
template <class Input, class Expected>
struct NamedCase {
    const char* name;
    Input input;
    Expected expected;
};

// Runs `read` on every row's input; a failure names its row.
template <class Input, class Expected, std::size_t N, class Read>
void expectEachCase(const NamedCase<Input, Expected> (&cases)[N], Read read)
{
    for (const NamedCase<Input, Expected>& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.input), c.expected);
    }
}

// Rows of {text, expected text}; a failure names its input.
using TextCase = std::pair<const char16_t*, const char16_t*>;

template <std::size_t N, class Change>
void expectEachText(const TextCase (&cases)[N], Change change)
{
    for (const auto& [input, expected] : cases) {
        const QString text = QString::fromUtf16(input);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(change(text), QString::fromUtf16(expected));
    }
}

} // namespace ImportCases
