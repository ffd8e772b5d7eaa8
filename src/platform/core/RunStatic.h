#pragma once

#include <functional>
#include <utility>

namespace sf {

namespace detail {
void AtEveryRunEnd(std::function<void()> reset);
void ResetRunStatics();
}  // namespace detail

/// A static variable that is back at its first value when a run ends. Handles and events need no such help.
template <class T>
class RunStatic {
public:
    RunStatic() : value_() {
        detail::AtEveryRunEnd([this] { value_ = T(); });
    }
    explicit RunStatic(T first) : value_(first) {
        detail::AtEveryRunEnd([this, first] { value_ = first; });
    }
    RunStatic(const RunStatic&) = delete;

    RunStatic& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
};

}  // namespace sf
