#pragma once
// The messages every Fsm<TOwner> logs, kept out of the template.
#include <string>
#include <typeindex>

namespace framework {

class FsmBase;

namespace fsm_errors {

void NoOwner(const std::string& fsmName);
void NoStates(const std::string& fsmName);
void NullState(const std::string& fsmName, int index);
void DuplicateState(const std::string& fsmName, std::type_index state);
void AlreadyRunning(const FsmBase& fsm, std::type_index state);
void Destroyed(const FsmBase& fsm, std::type_index state);
void NotRunning(const FsmBase& fsm, std::type_index state);
void NoSuchState(const FsmBase& fsm, std::type_index state);

}  // namespace fsm_errors
}  // namespace framework
