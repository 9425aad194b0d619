#pragma once
// A world for the kiln and settlement tests: the engine with null backends, the framework on the
// real content folder, the game's statics, the UIForm, Sound and UISound tables, and on demand
// the real step configuration, the shipped scenes and a small stand-in teapot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "tests/support/TestWorld.h"

namespace Kilnvale {
class StepManager;
class Teapot;
}  // namespace Kilnvale

namespace finishing_testing {

class FinishingWorld : public ::testing::Test {
protected:
    FinishingWorld();
    ~FinishingWorld() override;

    // The real "Step" configuration (three levels), as GameEntry::Step.
    Kilnvale::StepManager* LoadStepManager();
    // A teapot with one renderer, handed to the step manager as the game's teapot.
    Kilnvale::Teapot* MakeTeapot();
    // Adds the roots of a shipped scene to the test scene; their components start next frame.
    void LoadScene(const std::string& name);
    // Opens a form through the UI component and advances until it is open; none if it did not.
    template <class T>
    T* Open(Kilnvale::UIFormId id) {
        const std::optional<int> serial = Kilnvale::GameEntry::UI->OpenUIForm(static_cast<int>(id));
        if (!serial) return nullptr;
        serial_ = *serial;
        for (int i = 0; i < 5 && !Kilnvale::GameEntry::UI->HasUIForm(*serial); ++i) world_.Advance();
        world_.Advance();
        return dynamic_cast<T*>(Kilnvale::GameEntry::UI->GetUIForm(*serial));
    }
    void CloseForm() { Kilnvale::GameEntry::UI->CloseUIForm(serial_); }

    // A tap (down, then up a frame later) on the middle of a UI object, as a player's finger.
    void Tap(engine::GameObject* object);

    // Clip names of the sounds the sound component holds now (playing or loading).
    std::vector<std::string> SoundsHeld() const;
    bool Holds(const std::string& clip) const;

    // Every step event delivered so far, as the step manager would receive it.
    struct StepReport {
        void* sender;
        int percent;
        bool done;
        bool gameOver;
    };
    std::vector<StepReport> reports_;

    testing_support::TestWorld world_;
    std::unique_ptr<framework::Framework> framework_;

private:
    std::string ReadContent(int kind, const std::string& name) const;
    std::unique_ptr<engine::GameObject> entry_;
    int serial_ = 0;
};

}  // namespace finishing_testing
