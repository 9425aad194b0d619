#pragma once
// The form of the flattening step (form 201): its hint goes once the tool leaves the middle.
#include "game/shaping/HintForm.h"

namespace Kilnvale {

class FlatForm : public HintForm {
public:
    // The form made last, while it lives; none before.
    static FlatForm* GetInstance();

    void OnInit(framework::UserData& userData) override;

protected:
    void OnDestroy() override;

private:
    static engine::Ref<FlatForm> instance;
};

}  // namespace Kilnvale
