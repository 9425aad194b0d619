/*
 * Carries each form request from a serial in loading_, through a live instance in open_, to a
 * deactivated one in closed_ that waits for reuse. A request claims a matching closed instance
 * through a zero-delay timer or else loads a template; both routes look their serial up again when
 * they run and finish in Opened, which runs the hooks and fires the success event. Closing a
 * request that is still loading only flags it, and the pending callback then files the instance
 * under closed_ without opening it. Hooks may call back into this class, so entries are moved out
 * of the containers before form code runs.
 */
#include "framework/runtime/UIComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ReferencePool.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/FrameworkEvents.h"
#include "framework/runtime/ResourceComponent.h"
#include "framework/runtime/UIFormLogic.h"

namespace framework {

// Creates the group or changes its depth. The root object is built on first use, so a depth given
// earlier waits in the entry, while one given later is pushed to the canvas that already exists.
void UIComponent::AddUIGroup(const std::string& name, int depth) {
    groups_[name].depth = depth;
    if (auto* root = groups_[name].root.Get()) root->GetComponent<engine::Canvas>()->sortingOrder = depth;
}

// Builds the group's canvas the first time a form needs it. A name never passed to AddUIGroup
// still works: operator[] makes an entry with depth 0.
engine::GameObject* UIComponent::GroupRoot(const std::string& name) {
    Group& g = groups_[name];
    if (g.root) return g.root.Get();
    auto object = engine::CreateUiObject("UI Group - " + name);
    object->AddComponent<engine::Canvas>()->sortingOrder = g.depth;
    object->AddComponent<engine::CanvasScaler>();
    // Ownership moves into the persistent scene here, so only the returned raw pointer and the Ref
    // made from it may be used afterwards.
    engine::GameObject* raw = engine::Engine::Current().Scenes().Persistent().AddRoot(std::move(object));
    g.root = engine::Ref<engine::GameObject>(raw);
    return raw;
}

std::optional<int> UIComponent::OpenUIForm(int uiFormId, UserData userData) {
    auto* tables = GameFrameworkEntry::GetComponent<DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<DRUIForm>() : nullptr;
    const DRUIForm* row = table ? table->GetDataRow(uiFormId) : nullptr;
    if (!row) {
        engine::Log::Warning(fmt::format("Can not load UI form '{}' from data table.", uiFormId));
        return std::nullopt;
    }
    // With the default pattern "UI/{0}", a row whose asset name is "Shop" gives "UI/Shop". The
    // pattern is a run-time string, hence fmt::runtime.
    const std::string assetName = fmt::format(fmt::runtime(formAssetPattern), row->assetName);
    // A cancelled load does not count as loading, so a single-instance form can be requested again
    // right after its pending load was closed. A refusal here is silent, unlike the missing row
    // above.
    if (!row->allowMultiInstance && (IsLoadingUIForm(assetName) || HasUIForm(assetName))) return std::nullopt;
    return OpenUIForm(assetName, row->uiGroupName, formPriority, std::move(userData));
}

int UIComponent::OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                            UserData userData) {
    // Raised before use, so the first serial is 1 and 0 stays the value of a form that was never
    // opened.
    const int serial = ++nextSerial_;
    // Recorded before either route starts, because both callbacks find their request by serial and
    // do nothing when the entry is gone.
    loading_[serial] = Loading{assetName, groupName, std::move(userData), false};
    // A closed instance of the same form is reused on the next update, like a fresh load would be.
    for (auto it = closed_.begin(); it != closed_.end(); ++it) {
        UIFormLogic* form = it->Get();
        if (form && form->assetName_ == assetName) {
            // Claimed now rather than in the timer, so a second request in the same update cannot
            // take the same instance. The erase invalidates the iterator, which is not used again
            // before the return.
            closed_.erase(it);
            engine::Engine::Current().Timers().Schedule(this, 0.0f,
                                                        [this, serial, ref = engine::Ref<UIFormLogic>(form)] {
                                                            auto l = loading_.find(serial);
                                                            if (l == loading_.end()) return;
                                                            // Moved to the stack and erased first: OnInit and
                                                            // OnOpen may open or close other forms, which
                                                            // changes loading_, and the request must outlive
                                                            // that.
                                                            Loading request = std::move(l->second);
                                                            loading_.erase(l);
                                                            if (!ref) return;
                                                            if (request.cancelled) {
                                                                closed_.push_back(ref);
                                                                return;
                                                            }
                                                            Opened(serial, ref.Get(), request, false);
                                                        });
            return serial;
        }
    }
    auto* resources = GameFrameworkEntry::GetComponent<ResourceComponent>();
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, serial, resources](const std::string& name, std::any asset, float, UserData&) {
        auto l = loading_.find(serial);
        if (l == loading_.end()) return;
        Loading request = std::move(l->second);
        loading_.erase(l);
        // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
        // asset, a failed instantiation and a missing component all end in the one error below.
        auto* doc = std::any_cast<std::shared_ptr<TemplateAsset>>(&asset);
        std::unique_ptr<engine::GameObject> tree = doc ? resources->Instantiate(**doc) : nullptr;
        UIFormLogic* form = tree ? tree->GetComponent<UIFormLogic>() : nullptr;
        if (!form) {
            engine::Log::Error("UI form '" + name + "' has no form component on its root");
            return;
        }
        // Closed instances are matched by this name, so it has to be set even when the request was
        // cancelled.
        form->assetName_ = request.assetName;
        form->groupName_ = request.groupName;
        tree->SetActive(false);  // wakes when it opens, with its serial id set
        // The group root owns the tree from here on; form stays usable because the object itself
        // has not moved.
        GroupRoot(request.groupName)->AddChild(std::move(tree));
        // The loaded instance is kept although nobody wants it now. It has not had OnInit yet,
        // which Opened makes up for when it is reused.
        if (request.cancelled) {
            closed_.emplace_back(form);
            return;
        }
        Opened(serial, form, request, true);
    };
    callbacks.failure = [this, serial](const std::string& name, const std::string& error, UserData&) {
        auto l = loading_.find(serial);
        if (l == loading_.end()) return;
        // Taken out before the erase destroys the entry, so that the failure event can still carry
        // it.
        UserData data = std::move(l->second.userData);
        loading_.erase(l);
        engine::Log::Error("Open UI form '" + name + "' failed: " + error);
        auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
        e->serialId = serial;
        e->uiFormAssetName = name;
        e->errorMessage = error;
        e->userData = data;
        if (auto* events = GameFrameworkEntry::GetComponent<EventComponent>())
            events->Fire(this, e);
        else
            ReferencePool::Release(e);
    };
    if (resources) resources->LoadAsset(assetName, engine::ContentKind::Template, priority, std::move(callbacks));
    return serial;
}

// Expects the request to be out of loading_ already. Serial and availability are set before
// activation so that code waking with the object sees them. OnInit runs while the form is not yet
// in open_, so lookups miss it there; by OnOpen they find it, and the form may even close itself.
void UIComponent::Opened(int serial, UIFormLogic* form, Loading& request, bool fresh) {
    form->serialId_ = serial;
    form->available_ = true;
    engine::GameObject* object = form->gameObject();
    // The newest form of a group draws on top.
    if (object->parent()) object->transform()->SetSiblingIndex(object->parent()->transform()->childCount());
    object->SetActive(true);
    // The second test covers an instance whose load was cancelled: it comes from closed_ with
    // fresh false, yet was never initialised.
    if (fresh || !form->initialized_) {
        form->initialized_ = true;
        form->OnInit(request.userData);
    }
    open_.emplace_back(form);
    form->OnOpen(request.userData);
    auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->uiForm = form;
    e->userData = request.userData;
    if (auto* events = GameFrameworkEntry::GetComponent<EventComponent>())
        events->Fire(this, e);
    else
        ReferencePool::Release(e);
}

// For a serial still loading, the request is only flagged; no hook runs and userData is not passed
// on.
void UIComponent::CloseUIForm(int serialId, UserData userData) {
    if (auto l = loading_.find(serialId); l != loading_.end()) {
        l->second.cancelled = true;
        return;
    }
    auto it = std::find_if(open_.begin(), open_.end(), [&](auto& r) { return r && r->serialId_ == serialId; });
    if (it == open_.end()) {
        engine::Log::Warning(fmt::format("Can not find UI form '{}'.", serialId));
        return;
    }
    UIFormLogic* form = it->Get();
    // Leaves open_ before OnClose runs, so a hook that closes the same serial again finds nothing
    // and the form is not closed twice.
    open_.erase(it);
    form->available_ = false;
    form->OnClose(false, userData);
    form->gameObject()->SetActive(false);
    closed_.emplace_back(form);
}

void UIComponent::CloseAllLoadedUIForms() {
    // Serials are copied first because each CloseUIForm erases from open_, which would break a
    // loop over it.
    std::vector<int> serials;
    for (auto& r : open_)
        if (r) serials.push_back(r->serialId_);
    for (int s : serials) CloseUIForm(s);
}

// Entries stay until their callbacks arrive, so the serial overload of IsLoadingUIForm still
// reports them while the name overload does not.
void UIComponent::CloseAllLoadingUIForms() {
    for (auto& [serial, l] : loading_) l.cancelled = true;
}

UIFormLogic* UIComponent::GetUIForm(int serialId) const {
    for (auto& r : open_)
        if (r && r->serialId_ == serialId) return r.Get();
    return nullptr;
}

// With several instances of one asset open, the one opened earliest is returned, since open_ is
// appended to and erasing keeps its order.
UIFormLogic* UIComponent::GetUIForm(const std::string& assetName) const {
    for (auto& r : open_)
        if (r && r->assetName_ == assetName) return r.Get();
    return nullptr;
}

bool UIComponent::IsLoadingUIForm(const std::string& assetName) const {
    return std::any_of(loading_.begin(), loading_.end(),
                       [&](auto& kv) { return !kv.second.cancelled && kv.second.assetName == assetName; });
}

std::vector<UIFormLogic*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIFormLogic*> out;
    for (auto& r : open_)
        if (r) out.push_back(r.Get());
    return out;
}

void UIComponent::UpdateForms(float elapseSeconds, float realElapseSeconds) {
    // Iterates a copy because OnUpdate may open or close forms. A form closed earlier in this pass
    // is skipped by its available_ flag, and one added to open_ meanwhile waits for the next
    // update.
    auto forms = open_;
    for (auto& r : forms)
        if (UIFormLogic* form = r.Get(); form && form->available_) form->OnUpdate(elapseSeconds, realElapseSeconds);
    std::erase_if(open_, [](auto& r) { return !r; });
}

void UIComponent::OnDestroy() {
    for (auto& r : open_)
        if (UIFormLogic* form = r.Get()) {
            UserData none;
            // Cleared before the hook so that a Close() called from it returns early instead of
            // erasing from open_ under this loop.
            form->available_ = false;
            form->OnClose(true, none);
        }
    open_.clear();
    FrameworkComponent::OnDestroy();
}

}  // namespace framework
