#pragma once
// Forms by id (through the "UIForm" table) or by asset name, in named groups drawn by depth.
// Opening returns a serial id on a later update's load; a form that may have one instance gets
// none while it is open or loading. Closed instances are kept and reused without a second OnInit.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/runtime/FrameworkComponent.h"
#include "framework/runtime/UserData.h"

namespace framework {

class UIFormLogic;

class UIComponent : public FrameworkComponent {
public:
    // Form template names: the table's asset name put into this pattern ("{0}" is the name).
    std::string formAssetPattern = "UI/{0}";
    int formPriority = 50;

    void AddUIGroup(const std::string& name, int depth);
    bool HasUIGroup(const std::string& name) const { return groups_.count(name) != 0; }

    std::optional<int> OpenUIForm(int uiFormId, UserData userData = {});
    int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority, UserData userData = {});
    // At once, no fade (a form's own Close() fades first).
    void CloseUIForm(int serialId, UserData userData = {});
    void CloseAllLoadedUIForms();
    void CloseAllLoadingUIForms();

    UIFormLogic* GetUIForm(int serialId) const;
    UIFormLogic* GetUIForm(const std::string& assetName) const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
    bool IsLoadingUIForm(int serialId) const { return loading_.count(serialId) != 0; }
    bool IsLoadingUIForm(const std::string& assetName) const;
    std::vector<UIFormLogic*> GetAllLoadedUIForms() const;

    // Framework update.
    void UpdateForms(float elapseSeconds, float realElapseSeconds);

protected:
    void OnDestroy() override;

private:
    struct Group {
        int depth = 0;
        engine::Ref<engine::GameObject> root;
    };
    struct Loading {
        std::string assetName;
        std::string groupName;
        UserData userData;
        bool cancelled = false;
    };
    engine::GameObject* GroupRoot(const std::string& name);
    void Opened(int serial, UIFormLogic* form, Loading& request, bool fresh);

    std::map<std::string, Group> groups_;
    std::map<int, Loading> loading_;
    std::vector<engine::Ref<UIFormLogic>> open_;
    std::vector<engine::Ref<UIFormLogic>> closed_;  // kept for reuse
    int nextSerial_ = 0;
};

}  // namespace framework
