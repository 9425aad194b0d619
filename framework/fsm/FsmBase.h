#pragma once
// What the FsmManager needs of any fsm, whatever its owner type.
#include <string>
#include <typeindex>

namespace framework {

class FsmBase {
public:
    virtual ~FsmBase();
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    const std::string& Name() const { return name_; }
    // "<owner type>.<name>", or the owner type alone for an unnamed fsm.
    std::string FullName() const;

    virtual std::type_index OwnerType() const = 0;
    virtual int StateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    // Type name of the current state; empty when not running.
    virtual std::string CurrentStateName() const = 0;
    // Game seconds spent in the current state.
    virtual float CurrentStateTime() const = 0;

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    // Leaves the current state (isShutdown = true) and destroys every state. The states themselves
    // stay with whoever created them.
    virtual void Shutdown() = 0;

    // An fsm updated by its owner rather than by FsmManager::Update (the procedures run before the
    // other state machines in a frame).
    bool IsManualUpdate() const { return manualUpdate_; }
    void SetManualUpdate(bool manualUpdate) { manualUpdate_ = manualUpdate; }

protected:
    explicit FsmBase(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
    bool manualUpdate_ = false;
};

}  // namespace framework
