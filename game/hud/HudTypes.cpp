/*
 * Ties the component classes of the HUD and the menu side to the strings by which content refers
 * to them, all in one function that fills the registry it is given.
 */
#include "game/hud/HudTypes.h"

#include "engine/anim/Animation.h"
#include "engine/scene/TypeRegistry.h"
#include "game/hud/AboutForm.h"
#include "game/hud/CommonProgressAnim.h"
#include "game/hud/DialogForm.h"
#include "game/hud/GuideHand.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/MainForm.h"
#include "game/hud/MenuForm.h"
#include "game/hud/MessageForm.h"
#include "game/hud/PauseForm.h"
#include "game/hud/PictureCaption.h"
#include "game/hud/SettingForm.h"
#include "game/hud/VolumeSlider.h"
#include "game/hud/WorldPointAnchor.h"

namespace Kilnvale {

void RegisterHudTypes(engine::TypeRegistry& registry) {
    // The string is independent of the class name, so a class can be renamed freely, but changing
    // a string breaks the content that uses it. A new component needs its own line here.
    registry.Add<LocalizedText>("LocalizedText");
    registry.Add<PictureCaption>("PictureCaption");
    registry.Add<CommonProgressAnim>("CommonProgressAnim");
    registry.Add<GuideHand>("GuideHand");
    registry.Add<WorldPointAnchor>("WorldPointAnchor");
    registry.Add<VolumeSlider>("VolumeSlider");
    registry.Add<MainForm>("MainForm");
    registry.Add<MenuForm>("MenuForm");
    registry.Add<MessageForm>("MessageForm");
    registry.Add<PauseForm>("PauseForm");
    registry.Add<AboutForm>("AboutForm");
    registry.Add<DialogForm>("DialogForm");
    registry.Add<SettingForm>("SettingForm");
}

}  // namespace Kilnvale
