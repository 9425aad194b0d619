#pragma once
// One icon of a selector row. Its highlight object's active state is whether it is selected; the
// content binds the icon's button to OnSelect and the confirm button to OnSubmit.
#include <functional>
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"

namespace Kilnvale {

class CustomSelectorOption : public engine::Component {
public:
    // submit false: the option was selected; true: the selected option was confirmed.
    using SelectCallback = std::function<void(CustomSelectorOption* option, bool submit)>;

    engine::Ref<engine::RawImage> icon;
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::GameObject> selectBtn;
    int soundId = 0;  // UI sound of a selection; 0 means the plain click

    void SetCallback(SelectCallback cb) { callback = std::move(cb); }
    void SetOptionIndex(int index) { optionIndex = index; }
    int GetOptionIndex() const { return optionIndex; }
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    void SetSelect(bool select);
    bool IsSelected() const;

    void OnSelect();
    // Confirms when already selected; otherwise it only selects.
    void OnSubmit();

    template <class B>
    static void Describe(B& t) {
        t.Field("icon", &CustomSelectorOption::icon)
            .Field("selectObj", &CustomSelectorOption::selectObj)
            .Field("selectBtn", &CustomSelectorOption::selectBtn)
            .Field("soundId", &CustomSelectorOption::soundId);
        t.Method("OnSelect", &CustomSelectorOption::OnSelect).Method("OnSubmit", &CustomSelectorOption::OnSubmit);
    }

private:
    void PlayOwnAnimation();

    SelectCallback callback;
    int optionIndex = 0;
};

}  // namespace Kilnvale
