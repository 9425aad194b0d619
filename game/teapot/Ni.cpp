/*
 * Plays niMove at the start and Take once OnMoveDone is called, if an Animation exists.
 */
#include "game/teapot/Ni.h"

#include "engine/anim/Animation.h"

namespace Kilnvale {

void Ni::Start() {
    if (auto* anim = gameObject()->GetComponent<engine::Animation>()) anim->Play("niMove");
}

void Ni::OnMoveDone() {
    if (auto* anim = gameObject()->GetComponent<engine::Animation>()) anim->Play("Take");
}

}  // namespace Kilnvale
