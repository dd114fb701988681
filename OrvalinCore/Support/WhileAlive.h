#pragma once

#include <memory>
#include <utility>

// Wraps a step for a callback that may come after its owner is gone. The
// owner keeps a shared pointer to itself and clears it in its destructor; the
// step runs with the owner only while that pointer still points at it.
template <class Owner, class Step>
auto whileAlive(const std::shared_ptr<Owner*>& self, Step step)
{
    return [weak = std::weak_ptr<Owner*>(self), step = std::move(step)](auto&&... values) mutable {
        const auto alive = weak.lock();
        if (alive && *alive)
            step(**alive, std::forward<decltype(values)>(values)...);
    };
}
