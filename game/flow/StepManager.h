#pragma once
// Knows the step scenes: switches one step root in at a time with its intro clips and input delay,
// keeps the current step's percent, decides when a step is done or its star dust is due, and holds
// the level configuration, the result band of this game and the teapot.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/math/Math.h"
#include "framework/event/EventPool.h"
#include "framework/runtime/FrameworkComponent.h"
#include "game/flow/LevelConfig.h"

namespace Kilnvale {

class Pottery;
class Teapot;

class StepManager : public framework::FrameworkComponent {
public:
    using Callback = std::function<void()>;

    float pressSealCameraTime = 2.5f;
    float pressSealCameraCancelTime = 0.5f;
    std::vector<std::int32_t> EffectPercent;
    std::vector<std::int32_t> DonePercent;

    std::int32_t level = 0;
    const LevelConfig* levelConfig = nullptr;  // points into the level list, which never changes
    const LevelResultConfig* levelResultConfig = nullptr;
    std::string currStepName;
    std::int32_t percent = 0;
    bool canNextStep = false;
    bool gameOver = false;
    engine::Ref<Teapot> teapot;
    bool Opration = false;
    // The wheel percent that chose this game's band, once the wheel step has ended.
    std::optional<std::int32_t> wheelPercent;
    // The firing's result code (Constant::Result), once the kiln's ring has been graded.
    std::optional<std::int32_t> firingResult;
    // The kiln, not the throw, made this piece a reject.
    bool FiringSpoiled() const;

    void SetLevel(std::int32_t levelId);
    void SwitchLevel();
    void SetFailedResult();
    void SetPercentResult(std::int32_t value);
    void Load(const std::string& step);
    void SwitchStep(const std::string& stepName);
    void onStepEnd();
    bool IsDonePercent() const;
    bool IsEffectPercent() const;
    void UpdatePercent(std::int32_t value);
    void SetOperationDelay(float delay, Callback cb);
    void StartPressSealCamera();
    void CancelPressSealCamera();
    void PlayMainCameraAnim(const std::string& animname);

    template <class T>
    T* FindStepComponent(const std::string& path) const;
    template <class T>
    T* GetStepComponent(const std::string& path) const {
        if (!currStep_) return nullptr;
        return FindStepComponent<T>(path);
    }

    int LevelCount() const { return static_cast<int>(configData.size()); }
    engine::Transform* CurrentStepRoot() const { return currStep_.Get(); }
    Pottery* GetPottery() const { return pottery_.Get(); }

    template <class B>
    static void Describe(B& t) {
        t.Field("pressSealCameraTime", &StepManager::pressSealCameraTime)
            .Field("pressSealCameraCancelTime", &StepManager::pressSealCameraCancelTime)
            .Field("EffectPercent", &StepManager::EffectPercent)
            .Field("DonePercent", &StepManager::DonePercent)
            .Field("configData", &StepManager::configData)
            .Field("pressCameraPosition", &StepManager::pressCameraPosition)
            .Field("pressCameraRotation", &StepManager::pressCameraRotation);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void openOperation();
    void onStepEnable();
    void OnStepInfoChange(void* sender, framework::GameEventArgs& e);
    void SetStepActive(bool active);
    void playAnim(const std::string& path, const std::string& name);
    static int HudStep();

    std::vector<LevelConfig> configData;
    // A step counts as shown once its key exists, whatever the value.
    std::map<std::string, bool> ShowEffect;
    // Plain pointers into the "Main" scene, rebuilt by each Load(); they are valid only while
    // those objects live.
    std::map<std::string, engine::Transform*> stepObjects_;
    engine::Ref<engine::Transform> currStep_;
    engine::Ref<Pottery> pottery_;
    Callback callback_;
    engine::Ref<engine::Transform> ni_;
    // Tracks the wheel sound only. The sound of the StepComp intro is not stored, so SwitchStep()
    // does not stop it.
    std::optional<int> soundId_;
    engine::Vec3 pressCameraPosition{-0.002f, 0.277f, -0.153f};
    engine::Vec3 pressCameraRotation{67.17f, 0.0f, 0.0f};
    engine::Vec3 pressStartCameraPosition{0.0f};
    engine::Quat pressStartCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    framework::EventToken subscription_ = 0;
};

}  // namespace Kilnvale

#include "game/flow/CommonUtility.h"

namespace Kilnvale {

// Defined here because it needs CommonUtility.h, which is included after the class is complete.
// The path is relative to the current step root, so the same path can find another object after a
// switch.
template <class T>
T* StepManager::FindStepComponent(const std::string& path) const {
    if (!currStep_) return nullptr;
    return CommonUtility::GetChildByPath<T>(currStep_.Get(), path);
}

}  // namespace Kilnvale
