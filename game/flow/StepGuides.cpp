#include "game/flow/StepGuides.h"

#include "engine/scene/Transform.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/GuideHand.h"
#include "game/hud/MainForm.h"
#include "game/hud/ScreenPoint.h"
#include "game/shaping/Pottery.h"
#include "game/shaping/WheelLayout.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/Hole.h"

namespace Kilnvale::StepGuides {

namespace {
using Pose = GuideHand::Pose;
using Gesture = GuideHand::Gesture;
constexpr float kDragPixels = 150.0f;  // how far the hand pulls the wall out
}  // namespace

void ShowFor(const StepManager& step, const std::string& stepName) {
    engine::Transform* root = step.CurrentStepRoot();
    if (!root) return;
    const engine::Ref<engine::Transform> stepRoot(root);
    if (stepName == Constant::Step::StepFlat) {
        // Hold on the middle of the lump, where its top is.
        GuideHand::Show("Flat", [stepRoot](Pose& pose) {
            engine::Transform* clod = stepRoot ? stepRoot->Find("Objects/clod") : nullptr;
            pose.gesture = Gesture::Hold;
            return clod && ScreenPoint::OfWorld(clod->TransformPoint({0.0f, 0.1f, 0.1f}), pose.at);
        });
    } else if (stepName == Constant::Step::StepDeform) {
        // Pull the wall outwards at the height that fills the target.
        GuideHand::Show("Deform", [](Pose& pose) {
            namespace L = WheelLayout;
            const engine::Vec3 wall{L::kAxisX + L::kOuterRadius * 0.6f, L::kTargetTouchY,
                                    L::kAxisZ - L::kOuterRadius * 0.8f};
            if (!ScreenPoint::OfWorld(wall, pose.at)) return false;
            pose.to = pose.at + engine::Vec2(kDragPixels, 0.0f);
            pose.gesture = Gesture::Drag;
            return true;
        });
    } else if (stepName == Constant::Step::StepHole) {
        // Hold on the first marker not yet dug.
        auto* digger = root->gameObject()->GetComponent<DigHole>();
        const engine::Ref<DigHole> dig(digger);
        GuideHand::Show("Hole", [dig](Pose& pose) {
            if (!dig || !dig->Running()) return false;
            pose.gesture = Gesture::Hold;
            for (Hole* hole : dig->Holes())
                if (!hole->isHold) return ScreenPoint::OfWorld(hole->HolePos(), pose.at);
            return false;
        });
    }
}

void ShowNext() {
    GuideHand::Show("Next", [](Pose& pose) {
        MainForm* hud = MainForm::GetInstance();
        if (!hud || !hud->CanNext() || !hud->nextButton || !GameEntry::Step) return false;
        // On the wheel the button comes early; point at it only once the shape is near the target.
        if (GameEntry::Step->currStepName == Constant::Step::StepDeform && !GameEntry::Step->IsEffectPercent())
            return false;
        pose.gesture = Gesture::Tap;
        return ScreenPoint::OfUi(*hud->nextButton->gameObject(), pose.at);
    });
}

}  // namespace Kilnvale::StepGuides
