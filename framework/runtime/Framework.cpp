/*
 * Assembles the component tree once, in the constructor, and then drives it from one update call
 * per frame. The tree is built detached and configured before it joins the persistent scene, and
 * only then does the engine get the update hook; the destructor undoes this in reverse. Components
 * are not stored here: each update looks them up by type through GameFrameworkEntry.
 */
#include "framework/runtime/Framework.h"

#include "engine/core/EngineTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/BuiltinDataComponent.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/EntityComponent.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/FsmComponent.h"
#include "framework/runtime/ProcedureComponent.h"
#include "framework/runtime/ResourceComponent.h"
#include "framework/runtime/SceneComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "framework/runtime/UIComponent.h"

namespace framework {

void RegisterFrameworkTypes() {
    auto& r = engine::TypeRegistry::Instance();
    engine::RegisterEngineTypes(r);
    r.Add<BuiltinDataComponent>("BuiltinDataComponent");
}

namespace {
// The returned pointer stays valid after the move, since only ownership of the child passes to the
// parent.
template <class T>
T* AddChildComponent(engine::GameObject& parent, const std::string& name) {
    auto child = std::make_unique<engine::GameObject>(name);
    T* c = child->AddComponent<T>();
    parent.AddChild(std::move(child));
    return c;
}
}  // namespace

Framework::Framework(engine::Engine& engine, const FrameworkOptions& options) : engine_(engine) {
    RegisterFrameworkTypes();
    auto root = std::make_unique<engine::GameObject>("GameFramework");
    engine::GameObject& r = *root;
    // Children are destroyed in this order at the end: users of a facility before the facility.
    AddChildComponent<ProcedureComponent>(r, "Procedure");
    AddChildComponent<UIComponent>(r, "UI");
    AddChildComponent<EntityComponent>(r, "Entity");
    AddChildComponent<SoundComponent>(r, "Sound");
    AddChildComponent<SceneComponent>(r, "Scene");
    auto* resources = AddChildComponent<ResourceComponent>(r, "Resource");
    // With an empty root the resource component keeps the library it constructed for itself.
    if (!options.contentRoot.empty()) resources->SetContentRoot(options.contentRoot);
    AddChildComponent<FsmComponent>(r, "Fsm");
    AddChildComponent<EventComponent>(r, "Event");
    AddChildComponent<DataTableComponent>(r, "DataTable");
    AddChildComponent<ConfigComponent>(r, "Config");
    AddChildComponent<LocalizationComponent>(r, "Localization");
    auto* settings = AddChildComponent<SettingComponent>(r, "Setting");
    if (!options.settingsPath.empty()) settings->Open(options.settingsPath);
    AddChildComponent<BaseComponent>(r, "Base");
    auto customs = std::make_unique<engine::GameObject>("Customs");
    AddChildComponent<BuiltinDataComponent>(*customs, "BuiltinData");
    r.AddChild(std::move(customs));
    // The persistent scene takes ownership; root_ is only a weak handle, which is why the
    // destructor tests it.
    root_ = engine::Ref<engine::GameObject>(engine.Scenes().Persistent().AddRoot(std::move(root)));
    engine.SetFrameworkUpdate(this);
}

Framework::~Framework() {
    // The hook is cleared first so that the engine cannot call back into a framework whose
    // components are going away.
    engine_.SetFrameworkUpdate(nullptr);
    if (root_) engine_.DestroyImmediate(root_.Get());
}

// The order decides latency. A scene requested by a procedure in frame 10 is answered by
// UpdateLoading in frame 11; its success event is queued after that frame's UpdatePool has run, so
// handlers see it in frame 12. A component that is not registered is skipped.
void Framework::FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {
    if (auto* e = GameFrameworkEntry::GetComponent<EventComponent>()) e->UpdatePool();
    if (auto* p = GameFrameworkEntry::GetComponent<ProcedureComponent>())
        p->UpdateProcedures(elapseSeconds, realElapseSeconds);
    if (auto* f = GameFrameworkEntry::GetComponent<FsmComponent>())
        f->Manager().Update(elapseSeconds, realElapseSeconds);
    if (auto* u = GameFrameworkEntry::GetComponent<UIComponent>()) u->UpdateForms(elapseSeconds, realElapseSeconds);
    if (auto* en = GameFrameworkEntry::GetComponent<EntityComponent>())
        en->UpdateEntities(elapseSeconds, realElapseSeconds);
    // Runs before the sounds so that a clip loaded now already has its voice when UpdateSounds
    // checks for finished ones. Scene loads are answered here too, through their callbacks.
    if (auto* r = GameFrameworkEntry::GetComponent<ResourceComponent>()) r->UpdateLoading();
    if (auto* s = GameFrameworkEntry::GetComponent<SoundComponent>()) s->UpdateSounds();
}

}  // namespace framework
