#pragma once

#include <QString>

#include <optional>
#include <vector>

// The Markdown form of the user's prompts: one "#" heading per board, one "##"
// heading per prompt, an HTML comment carrying icon, action and hidden state,
// and a "~" fence around any template that would not read back unchanged.
class PromptMarkdown {
public:
    struct Prompt {
        QString name;
        QString templateText;
        std::optional<QString> icon;
        std::optional<QString> action;
        bool isEnabled = true;

        bool operator==(const Prompt&) const = default;
    };

    struct Board {
        std::optional<QString> name;
        std::vector<Prompt> prompts;

        bool operator==(const Board&) const = default;
    };

    static QString write(const std::vector<Board>& boards);
    // Never fails: a document without anything usable gives an empty list.
    static std::vector<Board> read(const QString& text, const QString& fileName);

    // The file name without folders and extension (".env" keeps its dot).
    static QString baseName(const QString& fileName);
    // The name of a prompt that a whole file holds: its base name, else "Imported prompt".
    static QString promptName(const QString& fileName);
};
