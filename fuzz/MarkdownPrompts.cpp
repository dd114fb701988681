// Markdown documents of boards and prompts, exported here or written by hand:
// what is read, written and read again is what was read, as far as the
// document form keeps it.
#include "OrvalinCore/ImportExport/PromptMarkdown.h"
#include "OrvalinCore/Support/TextRules.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

namespace {

// What a failed round trip read, board by board, to show beside the text.
QByteArray described(const std::vector<PromptMarkdown::Board>& boards)
{
    QString text;
    for (const PromptMarkdown::Board& board : boards) {
        text += QStringLiteral("board [%1]\n").arg(board.name.value_or(QStringLiteral("(none)")));
        for (const PromptMarkdown::Prompt& prompt : board.prompts)
            text += QStringLiteral("  prompt [%1] icon [%2] action [%3] %4: [%5]\n")
                        .arg(prompt.name, prompt.icon.value_or(QString()), prompt.action.value_or(QString()),
                             prompt.isEnabled ? QStringLiteral("on") : QStringLiteral("off"), prompt.templateText);
    }
    return text.toUtf8();
}

// What the document form keeps of boards: the prompts that have a template,
// the boards that keep one, names on one line without surrounding space, a
// board without a name under "Prompts", and no empty marker.
std::vector<PromptMarkdown::Board> keptByWriting(const std::vector<PromptMarkdown::Board>& boards)
{
    const auto clean = [](QString name) {
        name.replace(u'\r', u' ').replace(u'\n', u' ');
        return TextRules::trimmed(name, TextRules::isInlineSpace);
    };
    const auto nonEmpty = [](const std::optional<QString>& text) {
        return text && !text->isEmpty() ? text : std::nullopt;
    };
    std::vector<PromptMarkdown::Board> kept;
    for (const PromptMarkdown::Board& board : boards) {
        PromptMarkdown::Board written{clean(board.name.value_or(QStringLiteral("Prompts"))), {}};
        for (const PromptMarkdown::Prompt& prompt : board.prompts)
            if (!prompt.templateText.isEmpty())
                written.prompts.push_back({clean(prompt.name), prompt.templateText, nonEmpty(prompt.icon),
                                           nonEmpty(prompt.action), prompt.isEnabled});
        if (!written.prompts.empty())
            kept.push_back(std::move(written));
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    const QString fileName = QStringLiteral("My prompts.md");
    const std::vector<PromptMarkdown::Board> boards = PromptMarkdown::read(input.restText(), fileName);
    const QString written = PromptMarkdown::write(boards);
    const std::vector<PromptMarkdown::Board> again = PromptMarkdown::read(written, fileName);
    fuzzCheck(again == keptByWriting(boards), "boards and prompts survive a round trip",
              described(boards) + "--- written ---\n" + written.toUtf8() + "--- read back ---\n" + described(again));
    return 0;
}
