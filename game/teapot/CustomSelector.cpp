/*
 * Turns clicks on child options into a single selection and slides the row out and in around a
 * change of icons. Awake gathers the options and routes their callbacks through OnClick, which
 * updates the highlight before handing the click to the owner. The slides are tweens of the local
 * y position, with targets computed from the resting position stored in Awake.
 */
#include "game/teapot/CustomSelector.h"

#include "framework/runtime/DataComponents.h"
#include "game/flow/GameEntry.h"
#include "game/hud/LocalizedText.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/hud/ScreenPoint.h"

namespace Kilnvale {

void CustomSelector::Awake() {
    CollectOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        CustomSelectorOption* option = options[i].Get();
        option->SetCallback([this](CustomSelectorOption* o, bool submit) { OnClick(o, submit); });
        option->SetOptionIndex(static_cast<int>(i));
    }
    rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    // The layout is synced before the resting position is read, since Switch and Hide measure from
    // that position.
    if (rect) rect->SyncLayout();
    initPos = transform()->localPosition();
}

void CustomSelector::CollectOptions() {
    options.clear();
    for (CustomSelectorOption* option : gameObject()->GetComponentsInChildren<CustomSelectorOption>())
        options.emplace_back(option);
}

void CustomSelector::UpdateTexture(const Textures& texture) {
    CollectOptions();
    if (texture.size() < options.size())
        engine::Log::Error("content error: selector '" + transform()->PathFromRoot() + "' has " +
                           std::to_string(options.size()) + " options but only " + std::to_string(texture.size()) +
                           " icons");
    // With 4 options and 3 icons, option 3 keeps its old icon but is still deselected; surplus
    // icons are ignored.
    for (std::size_t i = 0; i < options.size(); ++i) {
        CustomSelectorOption* option = options[i].Get();
        if (i < texture.size()) option->SetTexture(texture[i]);
        option->SetSelect(false);
    }
}

void CustomSelector::SetTitle(const std::string& titleStr) {
    if (engine::Text* t = title.Get()) t->text = titleStr;
}

void CustomSelector::SetTitleKey(const std::string& key) {
    engine::Text* t = title.Get();
    if (!t) return;
    if (auto* label = t->GetComponent<LocalizedText>())
        label->SetKey(key);
    else if (GameEntry::Localization)
        t->text = GameEntry::Localization->GetString(key);
}

void CustomSelector::OnClick(CustomSelectorOption* option, bool submit) {
    if (!submit) {
        // The old option is cleared first, so clicking the selected one again ends with it
        // selected.
        if (CustomSelectorOption* last = lastSelect.Get()) last->SetSelect(false);
        option->SetSelect(true);
        lastSelect = engine::Ref<CustomSelectorOption>(option);
    }
    if (callback) callback(option, submit);
}

void CustomSelector::Switch(const Textures& texture) {
    auto& tweens = engine::Engine::Current().Tweens();
    // The icon list is captured by copy because it is needed only when the slide out ends. With
    // the defaults the row drops 1000 units in 0.5 s, changes icons there and takes another 0.5 s
    // to return.
    tweens.LocalMoveY(transform(), initPos.y - hideDist, showTime)->OnComplete([this, texture] {
        UpdateTexture(texture);
        engine::Engine::Current().Tweens().LocalMoveY(transform(), initPos.y, showTime);
    });
}

void CustomSelector::Hide() {
    engine::Engine::Current().Tweens().LocalMoveY(transform(), initPos.y - hideDist, showTime);
}

bool CustomSelector::NextTouch(engine::Vec2& at) const {
    const CustomSelectorOption* pick = nullptr;
    for (const auto& ref : options)
        if (const CustomSelectorOption* option = ref.Get(); option && option->gameObject()->activeInHierarchy()) {
            // The first active option is the fallback; a selected one found later in the loop
            // replaces it.
            if (!pick) pick = option;
            if (option->IsSelected()) pick = option;
        }
    if (!pick) return false;
    engine::Transform* card = pick->transform()->Find("Card");
    return ScreenPoint::OfUi(card ? *card->gameObject() : *pick->gameObject(), at);
}

}  // namespace Kilnvale
