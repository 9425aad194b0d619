/*
 * Runs a state machine over states it does not own, found by their dynamic type. Create checks its
 * input and calls OnInit, StartByType enters the first state, ChangeStateByType leaves one and
 * enters the next, and Update ticks the current one; Shutdown leaves the current state, then
 * destroys and forgets them all. Callbacks may call back into the fsm, so destroyed_ and
 * shuttingDown_ guard these entry points. The states must stay alive until Shutdown has run, which
 * the destructor does if nobody did before.
 */
#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/TypeName.h"
#include "framework/fsm/FsmErrors.h"
#include "framework/fsm/FsmState.h"
#include "framework/fsm/IFsm.h"

namespace framework {

template <class TOwner>
class Fsm final : public IFsm<TOwner> {
public:
    // Null, with an error logged, for a missing owner, no states, a null state or two states of
    // one type. Otherwise every state gets OnInit, in the order given.
    static std::unique_ptr<Fsm> Create(std::string name, TOwner* owner, std::vector<FsmState<TOwner>*> states) {
        if (owner == nullptr) {
            fsm_errors::NoOwner(name);
            return nullptr;
        }
        if (states.empty()) {
            fsm_errors::NoStates(name);
            return nullptr;
        }
        // The whole list is checked before any OnInit runs, so a refused list leaves no state half
        // set up.
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i] == nullptr) {
                fsm_errors::NullState(name, static_cast<int>(i));
                return nullptr;
            }
            // typeid of the dereferenced pointer gives the most derived type, so a later lookup by
            // a base class of the state finds nothing.
            std::type_index type(typeid(*states[i]));
            for (const Entry& entry : entries) {
                if (entry.type == type) {
                    fsm_errors::DuplicateState(name, type);
                    return nullptr;
                }
            }
            entries.push_back({type, states[i]});
        }
        // The constructor is private, so std::make_unique could not call it.
        std::unique_ptr<Fsm> fsm(new Fsm(std::move(name), owner, std::move(entries)));
        for (const Entry& entry : fsm->states_) entry.state->OnInit(*fsm);
        return fsm;
    }

    ~Fsm() override {
        if (!destroyed_) Shutdown();
    }

    TOwner* Owner() const override { return owner_; }
    FsmState<TOwner>* CurrentState() const override { return current_; }
    std::vector<FsmState<TOwner>*> GetAllStates() const override {
        std::vector<FsmState<TOwner>*> states;
        states.reserve(states_.size());
        for (const Entry& entry : states_) states.push_back(entry.state);
        return states;
    }
    FsmState<TOwner>* FindStateByType(std::type_index type) const override {
        for (const Entry& entry : states_) {
            if (entry.type == type) return entry.state;
        }
        return nullptr;
    }

    bool StartByType(std::type_index type) override {
        if (destroyed_ || shuttingDown_) {
            fsm_errors::Destroyed(*this, type);
            return false;
        }
        if (current_ != nullptr) {
            fsm_errors::AlreadyRunning(*this, type);
            return false;
        }
        return Enter(type);
    }

    bool ChangeStateByType(std::type_index type) override {
        if (destroyed_ || shuttingDown_) {
            fsm_errors::Destroyed(*this, type);
            return false;
        }
        if (current_ == nullptr) {
            fsm_errors::NotRunning(*this, type);
            return false;
        }
        // Looked up before OnLeave, so that asking for an unknown type leaves the current state
        // running undisturbed.
        if (FindStateByType(type) == nullptr) {
            fsm_errors::NoSuchState(*this, type);
            return false;
        }
        current_->OnLeave(*this, false);
        // After such a Shutdown states_ is empty, and Enter would only log a misleading
        // missing-state error.
        if (destroyed_ || shuttingDown_) return false;  // OnLeave destroyed the fsm
        return Enter(type);
    }

    VariantData& Data() override { return data_; }
    const VariantData& Data() const override { return data_; }

    std::type_index OwnerType() const override { return typeid(TOwner); }
    int StateCount() const override { return static_cast<int>(states_.size()); }
    bool IsRunning() const override { return current_ != nullptr; }
    bool IsDestroyed() const override { return destroyed_; }
    std::string CurrentStateName() const override {
        return current_ == nullptr ? std::string() : TypeName(typeid(*current_));
    }
    float CurrentStateTime() const override { return currentStateTime_; }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (current_ == nullptr || destroyed_) return;
        // Time is added before OnUpdate: a state just entered at 0 and updated with 0.5 reads
        // CurrentStateTime() as 0.5 in its first OnUpdate.
        currentStateTime_ += elapseSeconds;
        // Nothing may touch this fsm after OnUpdate: the state may have destroyed it.
        current_->OnUpdate(*this, elapseSeconds, realElapseSeconds);
    }

    void Shutdown() override {
        if (destroyed_ || shuttingDown_) return;
        // Blocks re-entry while the callbacks run: a Shutdown, start or change of state asked for
        // from OnLeave or OnDestroy is refused.
        shuttingDown_ = true;
        if (current_ != nullptr) {
            // current_ stays set while OnLeave runs, so the state still sees itself as current; it
            // is null by the time OnDestroy runs. The data is cleared last, so both callbacks can
            // still read it.
            current_->OnLeave(*this, true);
            current_ = nullptr;
        }
        for (const Entry& entry : states_) entry.state->OnDestroy(*this);
        states_.clear();
        data_.Clear();
        currentStateTime_ = 0.0f;
        destroyed_ = true;
        shuttingDown_ = false;
    }

private:
    // The type is stored beside the pointer, so lookups compare it without touching the state.
    struct Entry {
        std::type_index type;
        FsmState<TOwner>* state;
    };

    Fsm(std::string name, TOwner* owner, std::vector<Entry> states)
        : IFsm<TOwner>(std::move(name)), owner_(owner), states_(std::move(states)) {}

    bool Enter(std::type_index type) {
        FsmState<TOwner>* next = FindStateByType(type);
        if (next == nullptr) {
            fsm_errors::NoSuchState(*this, type);
            return false;
        }
        // The state and its timer are set before OnEnter, so OnEnter may itself change state; the
        // nested change then finishes first and this call still returns true.
        current_ = next;
        currentStateTime_ = 0.0f;
        next->OnEnter(*this);
        return true;
    }

    TOwner* owner_;
    std::vector<Entry> states_;
    FsmState<TOwner>* current_ = nullptr;
    float currentStateTime_ = 0.0f;
    VariantData data_;
    bool destroyed_ = false;
    bool shuttingDown_ = false;
};

}  // namespace framework
