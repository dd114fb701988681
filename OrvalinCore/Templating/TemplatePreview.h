#pragma once

#include <QString>

#include <optional>
#include <vector>

// A template as people read it: each variable replaced by a phrase such as
// "the text you selected".
class TemplatePreview {
public:
    struct Part {
        enum class Kind { text, fill };
        Kind kind;
        // The template's own text, or the phrase of a variable.
        QString content;

        static Part text(QString content) { return {Kind::text, std::move(content)}; }
        static Part fill(QString phrase) { return {Kind::fill, std::move(phrase)}; }

        bool operator==(const Part&) const = default;
    };

    // Nothing when the template does not parse.
    static std::optional<std::vector<Part>> parts(const QString& templateText);
    // Each variable as "[phrase]": "Fix: [the text you selected]".
    static std::optional<QString> plain(const QString& templateText);
};
