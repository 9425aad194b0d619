#pragma once
// A world for the part-choice and seal forms: the framework on the real content folder with the
// game's statics, the UIForm, Sound and UISound tables, the real step configuration, a "Main"
// scene holding the selection and seal step roots (the seal step with its stamp) and a main
// camera whose clips are stubs, and a teapot built here with three variants of every part.
// Forms open through the UI component from their shipped templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/content/ContentKind.h"
#include "engine/scene/GameObject.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "tests/support/TestWorld.h"

namespace Kilnvale {
class Seal;
class StepManager;
class Teapot;
}  // namespace Kilnvale

namespace assembly_testing {

class AssemblyFormWorld : public ::testing::Test {
protected:
    AssemblyFormWorld();
    ~AssemblyFormWorld() override;

    // Switches the step manager to a step ("StepComp", "StepSeal") as the game does.
    void EnterStep(const std::string& stepName);
    // Opens the form and advances until it is open; none when it did not open.
    template <class T>
    T* Open(Kilnvale::UIFormId id) {
        const std::optional<int> serial = Kilnvale::GameEntry::UI->OpenUIForm(static_cast<int>(id));
        if (!serial) return nullptr;
        for (int i = 0; i < 5 && !Kilnvale::GameEntry::UI->HasUIForm(*serial); ++i) world_.Advance();
        world_.Advance();
        return dynamic_cast<T*>(Kilnvale::GameEntry::UI->GetUIForm(*serial));
    }

    // Step events delivered since the last call: (percent, done).
    std::vector<std::pair<int, bool>> TakeStepEvents();
    // How often a clip of that sound asset started so far.
    int Played(const std::string& soundAsset);
    // The main camera's animation and the clip it is playing, or "".
    engine::Animation& CameraAnim() const { return *cameraAnim_; }
    std::string CameraClip() const;

    // The screen point at the centre of a UI object.
    engine::Vec2 ScreenCenter(const engine::GameObject& object) const;
    void Tap(const engine::GameObject& object);

    testing_support::TestWorld world_;
    std::unique_ptr<framework::Framework> framework_;
    Kilnvale::StepManager* step_ = nullptr;
    Kilnvale::Teapot* teapot_ = nullptr;
    Kilnvale::Seal* stamp_ = nullptr;

private:
    std::string ReadContent(engine::ContentKind kind, const std::string& name) const;
    void BuildMainScene();
    void BuildTeapot(engine::Scene& scene);

    std::unique_ptr<engine::GameObject> entry_;
    engine::Animation* cameraAnim_ = nullptr;
    std::vector<std::pair<int, bool>> events_;
};

}  // namespace assembly_testing
