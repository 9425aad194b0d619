#pragma once
// The form of the flattening step (form 201): its hint goes once the tool leaves the middle.
#include "framework/runtime/LatestInstance.h"
#include "game/shaping/HintForm.h"

namespace Kilnvale {

class FlatForm : public HintForm, public framework::LatestInstance<FlatForm> {
protected:
    void Awake() override;
};

}  // namespace Kilnvale
