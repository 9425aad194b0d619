/*
 * Empty default hooks, so a logic class overrides just those it needs and EntityComponent can call
 * them without checking.
 */
#include "framework/runtime/EntityLogic.h"

namespace framework {

void EntityLogic::OnInit(UserData&) {}
void EntityLogic::OnShow(UserData&) {}
void EntityLogic::OnHide(bool, UserData&) {}
void EntityLogic::OnUpdate(float, float) {}
void EntityLogic::OnAttached(EntityLogic&, engine::Transform&, UserData&) {}
void EntityLogic::OnDetached(EntityLogic&, UserData&) {}
void EntityLogic::OnAttachTo(EntityLogic&, engine::Transform&, UserData&) {}

}  // namespace framework
