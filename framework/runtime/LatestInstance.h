#pragma once
// How a form or scene component that others reach by its type is found: the one made last, while
// it lives. Held weakly, so a destroyed instance reads as none and nothing has to forget it.
//
//   class HoleForm : public framework::UIFormLogic, public framework::LatestInstance<HoleForm> {
//       void Awake() override { BecomeInstance(); ... }
#include "engine/scene/Object.h"

namespace framework {

template <class T>
class LatestInstance {
public:
    static T* GetInstance() { return instance_.Get(); }

protected:
    // Called from the component's Awake.
    void BecomeInstance() { instance_ = engine::Ref<T>(static_cast<T*>(this)); }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace framework
