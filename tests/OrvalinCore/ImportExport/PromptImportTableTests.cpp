/*
 * Checks the two steps that turn delimited text into prompts: parseCSV splits text into rows of
 * cells, and fromTable reads such rows as prompts. Each step is tested alone, so a wrong cell and
 * a wrong choice of column fail in different tests. Rows from a workbook take the second step as
 * well.
 */
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "tests/OrvalinCore/ImportExport/ImportCases.h"

#include <gtest/gtest.h>

using namespace ImportCases;

namespace {

TEST(PromptImportTableTest, ParseCsvChoosesTheDelimiterAndHonoursQuotes)
{
    // Pasted or file text and its rows of cells.
    const NamedCase<QString, Rows> cases[] = {
        {"semicolons win over fewer commas", QStringLiteral("a;b;c\n1,2;3"),
         {{"a", "b", "c"}, {"1,2", "3"}}},
        {"commas", QStringLiteral("a,b\nc;d"), {{"a", "b"}, {"c;d"}}},
        {"no delimiter on the first line", QStringLiteral("x\ny,z"), {{"x"}, {"y", "z"}}},
        {"tabs tie with semicolons", QStringLiteral("a\tb;c\td;e\n1;2"), {{"a\tb", "c\td", "e"}, {"1", "2"}}},
        {"tabs beat the rest", QStringLiteral("a\tb\tc,d\n1\t2"), {{"a", "b", "c,d"}, {"1", "2"}}},
        {"the first line ends at CR LF", QStringLiteral("a,b\r\nc;d;e;f\r\n"), {{"a", "b"}, {"c;d;e;f"}}},
        {"the first line ends at a lone CR", QStringLiteral("a;b\rc,d,e"), {{"a", "b"}, {"c,d,e"}}},
        {"a leading BOM is dropped", QStringLiteral("\uFEFFa,b"), {{"a", "b"}}},
        {"doubled quotes and delimiters inside quotes", QStringLiteral("\"say \"\"hi\"\", ok\",b"),
         {{"say \"hi\", ok", "b"}}},
        {"quoted line breaks", QStringLiteral("\"one\r\ntwo\rthree\nfour\",x\r\nnext,row"),
         {{"one\ntwo\nthree\nfour", "x"}, {"next", "row"}}},
        {"a stray quote opens quoting mid-cell", QStringLiteral("ab\"c,d\ne\"f,g\nh"),
         {{"abc,d\nef", "g"}, {"h"}}},
        {"an empty line in the middle is a row of one empty cell", QStringLiteral("a,b\n\nc,d\n"),
         {{"a", "b"}, {""}, {"c", "d"}}},
        {"trailing delimiter gives an empty last cell", QStringLiteral("a,"), {{"a", ""}}},
        {"an unclosed quote runs to the end", QStringLiteral("a,\"b\nc"), {{"a", "b\nc"}}},
        {"empty text", QString(), {}},
    };
    // The first line alone picks the delimiter. In the tie row it has two tabs and two semicolons,
    // and semicolons win; a line with none of them falls back to commas. Quoted line breaks all
    // become line feeds and a final line break adds no row, while a blank line in the middle gives
    // a row with one empty cell.
    expectEachCase(cases, PromptImport::parseCSV);
}

TEST(PromptImportTableTest, FromTableReadsHeadersOrFallsBackToColumns)
{
    // Rows of cells and the prompts they give.
    const NamedCase<Rows, Items> cases[] = {
        {"a header in any case with spaces around",
         {{" Title ", "PROMPT", "Category "}, {"Shorten", "Make it shorter.", "Writing"},
          {"Fix", "Fix\r\nthe grammar", ""}},
         {item("Shorten", "Make it shorter.", QStringLiteral("Writing")), item("Fix", "Fix\nthe grammar")}},
        {"prompt beats text and name beats title wherever they stand",
         {{"text", "title", "prompt", "name"}, {"not this", "nor this", "the prompt", "the name"}},
         {item("the name", "the prompt")}},
        {"a header without a name column",
         {{"act", "prompt"}, {"Linux Terminal", "I want you to act as a linux terminal. Reply only."}},
         {item("I want you to act", "I want you to act as a linux terminal. Reply only.")}},
        {"no header: name then text, first row included",
         {{"Shorten", "Make it shorter."}, {"", "Expand this\nplease"}, {"Only a name"}},
         {item("Shorten", "Make it shorter."), item("Expand this", "Expand this\nplease")}},
        {"one column: every row is a text",
         {{"First prompt text."}, {"  "}, {"Second one"}},
         {item("First prompt text", "First prompt text."), item("Second one", "Second one")}},
        {"empty rows, empty texts and short rows give nothing",
         {{"name", "group", "prompt"}, {"", "", ""}, {"a", "b"}, {"c", "d", " "}, {"e", "", "kept"}},
         {item("e", "kept")}},
        {"nothing but empty rows", {{"", " "}, {}}, {}},
    };
    // A header is recognised by its known column names, ignoring case and outer spaces; "act" is
    // not one for names, so "Linux Terminal" is lost and the name comes from the text. Without a
    // header the first row is data, and a row with a name but no second cell gives nothing.
    expectEachCase(cases, PromptImport::fromTable);
}

} // namespace
