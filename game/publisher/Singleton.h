#pragma once
// The plain (non-scene) single instance: made with its parameterless constructor on first use.
#include <memory>

namespace Kilnvale {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& instance() {
        if (!Slot()) {
            Slot() = std::make_unique<T>();
            Slot()->Init();
        }
        return *Slot();
    }
    // Forgets the instance; the next use makes a new one.
    static void Release() { Slot().reset(); }

    virtual void Init() {}
    virtual void Dispose() = 0;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace Kilnvale
