#pragma once

#include "OrvalinCore/Support/TextIdentity.h"

#include <QString>
#include <QUuid>

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

// What the last walk over the catalogue decided for each vanel it met, in
// order: whether it was taken in and under which slug. A decision depends on
// the vanel's id, whether it is offered, its name's text, and the vanels taken
// before it; so while a walk meets the same vanels as the last one (the same
// id, the same name, offered alike) every decision is the last one's, and
// nothing is hashed. From the first vanel that differs on, the walk decides
// afresh.
class CatalogueSteps {
public:
    struct Step {
        QUuid id;
        // Kept for its identity.
        QString name;
        bool offered = false;
        bool admitted = false;
        QString slug;
    };

    // One walk. The steps serve one at a time: a walk begun while another is on
    // replays and keeps nothing.
    class Walk {
    public:
        explicit Walk(CatalogueSteps& steps) : m_steps(std::exchange(steps.m_walking, true) ? nullptr : &steps) {}
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        // A walk cut short while replaying leaves the last walk's later steps:
        // they still follow from the ones it met.
        ~Walk()
        {
            if (m_steps)
                m_steps->m_walking = false;
        }

        // The last walk's step for the next vanel, while every vanel so far
        // was met as the last walk met it; null from the first that differs
        // on, and the last walk's later steps are let go.
        const Step* replayed(const QUuid& id, const QString& name, bool offered)
        {
            if (!m_steps || !m_replaying)
                return nullptr;
            std::vector<Step>& kept = m_steps->m_steps;
            if (m_at < kept.size()) {
                Step& step = kept[m_at];
                // A record decoded afresh (another program rewrote the file)
                // brings the same name in a string of its own.
                if (step.id == id && step.offered == offered && keepsSameText(step.name, name)) {
                    ++m_at;
                    return &step;
                }
            }
            m_replaying = false;
            kept.erase(kept.begin() + std::ptrdiff_t(m_at), kept.end());
            return nullptr;
        }

        // The steps replayed before the first vanel that differed.
        std::span<const Step> replayedSoFar() const
        {
            if (!m_steps)
                return {};
            return std::span<const Step>(m_steps->m_steps).first(m_at);
        }

        // A step decided afresh, once the replay is over.
        void record(Step step)
        {
            if (m_steps && !m_replaying)
                m_steps->m_steps.push_back(std::move(step));
        }

    private:
        CatalogueSteps* m_steps;
        bool m_replaying = true;
        std::size_t m_at = 0;
    };

    std::size_t size() const { return m_steps.size(); }

private:
    std::vector<Step> m_steps;
    bool m_walking = false;
};
