#pragma once

#include <functional>
#include <vector>

#include "platform/core/Handle.h"

namespace sf {

/// A list of listeners. Each belongs to an object and goes with it, so a static event is empty again after a run.
template <class... Args>
class Event {
public:
    void Add(Object& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const Listener& entry) { return !entry.owner; });
        listeners_.push_back({owner, std::move(listener)});
    }

    template <class T, class Base, class Result>
    void Add(T& owner, Result (Base::*method)(Args...)) {
        Add(owner, [target = &owner, method](Args... args) { (target->*method)(args...); });
    }

    void Remove(Object& owner) {
        std::erase_if(listeners_, [&](const Listener& entry) { return entry.owner.Get() == &owner; });
    }

    void Clear() { listeners_.clear(); }

    /// Calls the listeners in the order added; they may add and remove listeners meanwhile.
    void operator()(Args... args) const {
        for (const Listener& entry : std::vector(listeners_)) {
            if (entry.owner) entry.call(args...);
        }
    }

private:
    struct Listener {
        Handle<Object> owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace sf
