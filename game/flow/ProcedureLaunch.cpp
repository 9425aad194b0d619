/*
 * Prepares language, sound and the publisher helper when the game starts, then moves on to the
 * splash at the first update. The work is done in OnEnter, so it is complete before OnUpdate
 * changes the procedure. The sound part is a static method that reads the stored settings afresh
 * on each call.
 */
#include "game/flow/ProcedureLaunch.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/localization/Language.h"
#include "framework/runtime/BuiltinDataComponent.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/ProcedureSplash.h"
#include "game/publisher/QuilletSDKHelper.h"

namespace Kilnvale {

void ProcedureLaunch::ApplySoundSettings() {
    if (!GameEntry::Sound || !GameEntry::Setting) return;
    for (const char* group : {framework::SoundComponent::kMusicGroup, framework::SoundComponent::kSoundGroup,
                              framework::SoundComponent::kUISoundGroup}) {
        // The key is built from the group name at run time, so fmt checks the pattern only then
        // and throws if it is malformed.
        const std::string muted = fmt::format(fmt::runtime(Constant::Setting::SoundGroupMuted), group);
        const std::string volume = fmt::format(fmt::runtime(Constant::Setting::SoundGroupVolume), group);
        // With nothing stored, a group is unmuted and plays at full volume, 1.0.
        GameEntry::Sound->SetMute(group, GameEntry::Setting->GetBool(muted, false));
        GameEntry::Sound->SetVolume(group, GameEntry::Setting->GetFloat(volume, 1.0f));
    }
}

void ProcedureLaunch::OnEnter(ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    if (GameEntry::BuiltinData) engine::Log::Info("Kilnvale " + GameEntry::BuiltinData->gameVersion);

    // Language: the player's choice, else the system's (Chinese or English).
    if (GameEntry::Localization) {
        // Starts from the system language; a stored choice replaces it only if it can be parsed.
        framework::Language language = framework::SystemLanguage();
        if (GameEntry::Setting && GameEntry::Setting->HasSetting(Constant::Setting::Language))
            if (auto chosen = framework::ParseLanguage(GameEntry::Setting->GetString(Constant::Setting::Language)))
                language = *chosen;
        // Applies to the stored choice as well as the system language: anything other than
        // simplified Chinese or English becomes English.
        if (language != framework::Language::ChineseSimplified && language != framework::Language::English)
            language = framework::Language::English;
        GameEntry::Localization->SetLanguage(language);
        engine::Log::Info(std::string("Init language settings complete, current language is '") +
                          framework::LanguageName(language) + "'.");
    }
    ApplySoundSettings();
    QuilletSDKHelper::Instance()->Startup();
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    ChangeProcedure<ProcedureSplash>(fsm);
}

}  // namespace Kilnvale
