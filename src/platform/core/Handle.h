#pragma once

#include <cstdint>
#include <type_traits>

namespace sf {

class Object;

namespace detail {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const SlotId&) const = default;
};
/// Slot 0 stays empty, so a default handle is absent without a test of its own.
extern Slot* slots;
[[noreturn]] void FailAbsent(const char* signature);
}  // namespace detail

/// Anything that a `Handle` can refer to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once destroyed, while the memory lasts to the end of the frame.
    bool Alive() const { return id_.index != 0; }

protected:
    /// Makes every handle to this object absent.
    void Retire();

private:
    template <class T>
    friend class Handle;
    detail::SlotId id_;
};

/// A reference that is absent once its object is destroyed. `T` may be incomplete where one is only stored.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T& object) : id_(static_cast<const Object&>(object).id_) {}
    Handle(T* object) {
        if (object) *this = Handle(*object);
    }
    template <class Derived>
    requires(!std::is_same_v<T, Derived> && std::is_convertible_v<Derived*, T*>) Handle(Handle<Derived> other)
        : id_(other.id_) {}

    explicit operator bool() const { return Find() != nullptr; }
    /// The object, or null when absent.
    T* Get() const { return static_cast<T*>(Find()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        Object* object = Find();
        if (!object) detail::FailAbsent(__PRETTY_FUNCTION__);
        return static_cast<T*>(object);
    }

    /// Absent handles are all equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Find() == b.Find(); }

private:
    template <class Other>
    friend class Handle;

    Object* Find() const {
        const detail::Slot& slot = detail::slots[id_.index];
        return slot.generation == id_.generation ? slot.object : nullptr;
    }

    detail::SlotId id_;
};

template <class T>
Handle(T&) -> Handle<T>;
template <class T>
Handle(T*) -> Handle<T>;

}  // namespace sf
