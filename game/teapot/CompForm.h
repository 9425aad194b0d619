#pragma once
// The part-choice form (206): the player picks a handle, then a spout, then a lid from the icon
// row. A selection shows that variant on the teapot (handles and spouts may then be dragged); a
// confirmation turns its outline off and moves on, raising the step to 33, 66 and 100 percent.
#include "framework/runtime/UIFormLogic.h"
#include "game/teapot/CustomSelector.h"

namespace Kilnvale {

class Teapot;
class TeapotPart;

class CompForm : public framework::UIFormLogic {
public:
    engine::Ref<CustomSelector> selector;

    void OnOpen(framework::UserData& userData) override;

    // 1 handle, 2 spout, 3 lid, 4 and above finished.
    int Step() const { return step; }

    template <class B>
    static void Describe(B& t) {
        t.Field("selector", &CompForm::selector);
    }

private:
    void OnSelectDone(CustomSelectorOption* option, bool submit);
    void Confirm(int index);
    void Select(int index);
    CustomSelector::Textures Icons(int forStep) const;
    void ShowNext(const CustomSelector::Textures& icons, const char* titleKey);
    void FireStep(int percent, bool done);

    int step = 1;
    engine::Ref<Teapot> teapot;
    bool firstClick = false;
    bool firstClick1 = false;
    bool firstClick2 = false;
    engine::Ref<TeapotPart> activePart;
};

}  // namespace Kilnvale
