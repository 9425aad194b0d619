#pragma once
// The form of the wheel step (form 202): its hint goes at the first rescoring.
#include "game/shaping/HintForm.h"

namespace Kilnvale {

class DeformForm : public HintForm {
public:
    // The form made last, while it lives; none before.
    static DeformForm* GetInstance();

    void OnInit(framework::UserData& userData) override;

protected:
    void OnDestroy() override;

private:
    static engine::Ref<DeformForm> instance;
};

}  // namespace Kilnvale
