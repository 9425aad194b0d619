// Content documents through the loaders and the checks that read them: as a scene, a template,
// a mesh, a material, a clip, a data table, configuration and a dictionary. Assets they name are
// looked up in the shipped content.
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DocumentLoader.h"
#include "engine/content/DocumentText.h"
#include "engine/content/MaterialDocument.h"
#include "engine/content/MeshDocument.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/config/Config.h"
#include "framework/datatable/DataTable.h"
#include "framework/datatable/rows/DRScene.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/localization/Localization.h"
#include "game/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::ContentLibrary* library = [] {
        Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance());
        return new engine::ContentLibrary();
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Json doc;
    std::string error;
    if (engine::ParseDocumentText(text, doc, error)) {
        engine::InstantiateTemplate(doc, "fuzz.json", *library);
        engine::LoadSceneDocument(doc, "fuzz.json", *library);
        engine::LoadContext ctx;
        ctx.file = "fuzz.json";
        ctx.assets = library;
        engine::ReadMeshDocument("fuzz", doc, ctx);
        engine::ReadMaterialDocument("fuzz", doc, ctx);
        engine::AnimationClip::FromJson(doc, ctx);
    }
    framework::DataTable<framework::DRScene>("Scene").Load(text);
    framework::DataTable<framework::DRUIForm>("UIForm").Load(text);
    framework::Config().AddConfigs(text, "fuzz");
    framework::Localization().AddDictionary(text, "fuzz");
    return 0;
}
