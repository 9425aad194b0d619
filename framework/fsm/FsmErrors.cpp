/*
 * Formats and logs the reasons an fsm call is refused. The functions about creation take a plain
 * name, because Create has no fsm object yet when it reports them; the others take the FsmBase and
 * print its FullName(). They only log, so the caller still has to return its own failure value.
 */
#include "framework/fsm/FsmErrors.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/core/TypeName.h"
#include "framework/fsm/FsmBase.h"

namespace framework::fsm_errors {

void NoOwner(const std::string& fsmName) {
    engine::Log::Error(fmt::format("FSM '{}' cannot be created without an owner.", fsmName));
}

void NoStates(const std::string& fsmName) {
    engine::Log::Error(fmt::format("FSM '{}' cannot be created without states.", fsmName));
}

// The index counts from 0 in the order of the list given to Create.
void NullState(const std::string& fsmName, int index) {
    engine::Log::Error(fmt::format("FSM '{}' cannot be created: state {} is null.", fsmName, index));
}

void DuplicateState(const std::string& fsmName, std::type_index state) {
    engine::Log::Error(fmt::format("FSM '{}' cannot be created: two states of type '{}'.", fsmName, TypeName(state)));
}

void AlreadyRunning(const FsmBase& fsm, std::type_index state) {
    engine::Log::Error(
        fmt::format("FSM '{}' is already running; cannot start it with '{}'.", fsm.FullName(), TypeName(state)));
}

// Also logged while Shutdown is still running its callbacks, before IsDestroyed() turns true.
void Destroyed(const FsmBase& fsm, std::type_index state) {
    engine::Log::Error(fmt::format("FSM '{}' is destroyed; cannot enter '{}'.", fsm.FullName(), TypeName(state)));
}

void NotRunning(const FsmBase& fsm, std::type_index state) {
    engine::Log::Error(fmt::format("FSM '{}' is not running; cannot change to '{}'.", fsm.FullName(), TypeName(state)));
}

void NoSuchState(const FsmBase& fsm, std::type_index state) {
    engine::Log::Error(fmt::format("FSM '{}' has no state '{}'.", fsm.FullName(), TypeName(state)));
}

}  // namespace framework::fsm_errors
