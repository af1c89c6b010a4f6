#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// What a node tells the handles that point at it or at its components.
struct Lifetime {
    bool alive = true;
    bool shown = false;
    std::uint32_t hidings = 0;
};

[[noreturn]] void ThrowStaleHandle();

// A checked reference to a node or component: null from the moment its node is destroyed. Using a null one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target), life_(target ? target->Life() : nullptr) {}
    Handle(std::nullptr_t) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowStaleHandle();
        return target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Lifetime> life_;
};

// A handle that also ends when its node is next hidden. Pooled objects come back as something else, so a reference
// to "that monster" is one of these.
template <class T>
class ShownHandle {
public:
    ShownHandle() = default;
    ShownHandle(T* target)
        : target_(target), life_(target ? target->Life() : nullptr), hidings_(life_ ? life_->hidings : 0) {}
    ShownHandle(std::nullptr_t) {}

    T* Get() const { return life_ && life_->shown && life_->hidings == hidings_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowStaleHandle();
        return target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Lifetime> life_;
    std::uint32_t hidings_ = 0;
};
