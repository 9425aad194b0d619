#include "engine/ui/UiSystem.h"

namespace engine {

void UiSystem::DispatchPointerEvents(const Input&) {}

void UiSystem::AppendDrawItems(SceneManager&, int, int, std::vector<UiDrawItem>&) {}

}  // namespace engine
