#pragma once
// A row of option icons under a title. It keeps one option selected, hands selections and
// confirmations to its owner, and slides down out of view and back up when its icons change.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/teapot/CustomSelectorOption.h"

namespace Kilnvale {

class CustomSelector : public engine::Component {
public:
    using Textures = std::vector<std::shared_ptr<engine::Texture>>;

    float showTime = 0.5f;
    engine::Ref<engine::Text> title;
    float hideDist = 1000.0f;

    // Gives every option texture[i] and clears its selection; there must be a texture per option.
    void UpdateTexture(const Textures& texture);
    void SetCallback(CustomSelectorOption::SelectCallback cb) { callback = std::move(cb); }
    void SetTitle(const std::string& titleStr);
    // The title from the dictionary; it follows a language switch when the title is a
    // LocalizedText label.
    void SetTitleKey(const std::string& key);
    // Slides out, changes the icons, slides back in.
    void Switch(const Textures& texture);
    void Hide();

    const std::vector<engine::Ref<CustomSelectorOption>>& Options() const { return options; }
    // Where a newcomer touches next: the chosen icon, which a second touch confirms, or else the
    // first icon (screen pixels; false when the row shows none).
    bool NextTouch(engine::Vec2& at) const;
    const engine::Vec3& InitPos() const { return initPos; }

    template <class B>
    static void Describe(B& t) {
        t.Field("showTime", &CustomSelector::showTime)
            .Field("title", &CustomSelector::title)
            .Field("hideDist", &CustomSelector::hideDist);
    }

protected:
    void Awake() override;

private:
    void CollectOptions();
    void OnClick(CustomSelectorOption* option, bool submit);

    engine::Vec3 initPos{0.0f};
    CustomSelectorOption::SelectCallback callback;
    engine::Ref<CustomSelectorOption> lastSelect;
    engine::Ref<engine::RectTransform> rect;
    std::vector<engine::Ref<CustomSelectorOption>> options;
};

}  // namespace Kilnvale
