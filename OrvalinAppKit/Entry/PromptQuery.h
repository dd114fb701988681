#pragma once

#include "OrvalinCommand/PromptEntity.h"

#include <QStringList>

#include <functional>

// Finds prompts in the voice list, read afresh for every question.
class PromptQuery {
public:
    explicit PromptQuery(std::function<PromptEntities()> all) : m_all(std::move(all)) {}

    // Those whose id is one of the given ones (exact text), in list order,
    // each once.
    PromptEntities entities(const QStringList& ids) const;
    PromptEntities suggestedEntities() const { return m_all(); }
    // Those whose name holds the text, ignoring letter case; an empty text
    // finds nothing.
    PromptEntities entities(const QString& matching) const;

private:
    std::function<PromptEntities()> m_all;
};
