#pragma once
// Base of everything in a scene that can be referred to weakly. A destroyed object clears its
// handle, so every Ref to it reads as empty from then on.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object() : handle_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *handle_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& Handle() const { return handle_; }

private:
    std::shared_ptr<Object*> handle_;
};

// A weak handle: empty once its target is destroyed. Never dereference a raw pointer you kept
// across frames; keep a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->Handle() : nullptr), cached_(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return handle_ && *handle_ ? cached_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        handle_.reset();
        cached_ = nullptr;
    }

private:
    std::shared_ptr<Object*> handle_;
    T* cached_ = nullptr;
};

}  // namespace engine
