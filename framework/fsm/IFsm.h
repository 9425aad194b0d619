#pragma once
// The face of an fsm its states see. The typed helpers (Start<T>, ChangeState<T>, GetState<T>,
// data by key) sit on top of a few type-erased calls that Fsm implements.
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/VariantData.h"
#include "framework/fsm/FsmBase.h"

namespace framework {

template <class TOwner>
class FsmState;

template <class TOwner>
class IFsm : public FsmBase {
public:
    virtual TOwner* Owner() const = 0;
    virtual FsmState<TOwner>* CurrentState() const = 0;
    virtual std::vector<FsmState<TOwner>*> GetAllStates() const = 0;
    virtual FsmState<TOwner>* FindStateByType(std::type_index type) const = 0;
    // False, with an error logged, when the fsm is running or destroyed or has no such state.
    virtual bool StartByType(std::type_index type) = 0;
    // Leaves the current state and enters the given one. False, with an error logged, when the fsm
    // is not running or has no such state.
    virtual bool ChangeStateByType(std::type_index type) = 0;
    virtual VariantData& Data() = 0;
    virtual const VariantData& Data() const = 0;

    template <class TState>
    bool Start() {
        return StartByType(typeid(TState));
    }
    template <class TState>
    bool ChangeState() {
        return ChangeStateByType(typeid(TState));
    }
    template <class TState>
    TState* GetState() const {
        static_assert(std::is_base_of_v<FsmState<TOwner>, TState>, "not a state of this owner type");
        return static_cast<TState*>(FindStateByType(typeid(TState)));
    }
    template <class TState>
    bool HasState() const {
        return FindStateByType(typeid(TState)) != nullptr;
    }

    template <VariantStorable T>
    void SetData(std::string_view key, const T& value) {
        Data().SetData(key, value);
    }
    template <VariantReadable T>
    std::optional<T> GetData(std::string_view key) const {
        return Data().template GetData<T>(key);
    }
    template <VariantReadable T>
    T GetDataOr(std::string_view key, T fallback) const {
        return Data().template GetDataOr<T>(key, std::move(fallback));
    }
    bool HasData(std::string_view key) const { return Data().HasData(key); }
    bool RemoveData(std::string_view key) { return Data().RemoveData(key); }

protected:
    using FsmBase::FsmBase;
};

}  // namespace framework
