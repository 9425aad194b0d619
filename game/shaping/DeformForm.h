#pragma once
// The form of the wheel step (form 202): its hint goes at the first rescoring.
#include "framework/runtime/LatestInstance.h"
#include "game/shaping/HintForm.h"

namespace Kilnvale {

class DeformForm : public HintForm, public framework::LatestInstance<DeformForm> {
protected:
    void Awake() override;
};

}  // namespace Kilnvale
