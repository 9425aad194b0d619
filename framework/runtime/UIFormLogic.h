#pragma once
// Base of every form. The form's template root carries it; the UI component calls the hooks:
//   OnInit   once per form instance (instances are kept for reuse after closing)
//   OnOpen   each time the form opens, with the opener's user data
//   OnUpdate every framework update while open
//   OnClose  when it closes
// Close() fades the form out over 0.3 s, then closes it; UIComponent::CloseUIForm closes at once.
#include <string>

#include "engine/scene/Component.h"
#include "framework/runtime/UserData.h"

namespace framework {

class UIComponent;

class UIFormLogic : public engine::Component {
public:
    static constexpr float kFadeTime = 0.3f;

    int SerialId() const { return serialId_; }
    const std::string& UIFormAssetName() const { return assetName_; }
    const std::string& UIGroupName() const { return groupName_; }
    bool Available() const { return available_; }

    virtual void OnInit(UserData& userData);
    virtual void OnOpen(UserData& userData);
    virtual void OnClose(bool isShutdown, UserData& userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    virtual void OnPause() {}
    virtual void OnResume() {}

    // Fades out (unless told not to), then asks the UI component to close this form.
    void Close(bool ignoreFade = false);

protected:
    // The form's whole-tree alpha (a CanvasGroup on the root, added if the content has none).
    void SetAlpha(float alpha);

private:
    friend class UIComponent;
    int serialId_ = 0;
    std::string assetName_;
    std::string groupName_;
    bool available_ = false;
    bool initialized_ = false;
    bool closing_ = false;
};

}  // namespace framework
