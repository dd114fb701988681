#pragma once

#include "OrvalinCore/Support/TextIdentity.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// What an earlier list wrote for each prompt, with the texts it wrote it
// from, met again in the order it was written.
class EarlierPrompts {
public:
    // What a list wrote for one prompt, made from these texts alone (as
    // shown; sharing their data), and where it stands in the list's bytes.
    struct Prompt {
        QString wording;
        QString title;
        QString slug;
        qsizetype start = 0;
        qsizetype length = 0;
    };

    explicit EarlierPrompts(std::vector<Prompt> prompts) : m_prompts(std::move(prompts)) {}

    // The one written from these very texts, next in turn or one further on
    // (the one before was removed or changed); null when neither is.
    Prompt* take(const QString& wording, const QString& title, const QString& slug)
    {
        const size_t end = std::min(m_next + 2, m_prompts.size());
        for (size_t at = m_next; at < end; ++at) {
            Prompt& prompt = m_prompts[at];
            if (keepsSameText(prompt.wording, wording) && keepsSameText(prompt.title, title)
                && keepsSameText(prompt.slug, slug)) {
                m_next = at + 1;
                return &prompt;
            }
        }
        return nullptr;
    }

    size_t size() const { return m_prompts.size(); }

private:
    std::vector<Prompt> m_prompts;
    size_t m_next = 0;
};
