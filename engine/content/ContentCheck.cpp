/*
 * Checks a content library by loading what it lists and gathering the errors in one vector, so one
 * bad file does not hide the next. Built-in kinds go through the library's own loaders, plain JSON
 * kinds only have to parse to an object, and registered hooks run last. The hooks sit in one
 * process-wide list without locking, so registration must not overlap with a check on another
 * thread.
 */
#include "engine/content/ContentCheck.h"

#include <algorithm>

namespace engine {

namespace {

// A function-local static is built on first use, so hooks can be registered even from another
// file's static initialisers.
std::vector<ContentCheckHook>& Hooks() {
    static std::vector<ContentCheckHook> hooks;
    return hooks;
}

// Takes the source by value, so the errors of a temporary load result are moved along rather than
// copied.
void Append(std::vector<ContentError>& to, std::vector<ContentError> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// An unreadable document is reported with the reader's message alone; one that parses to an array
// or a number is reported with its file and the type found.
void CheckJsonObjects(ContentLibrary& library, ContentKind kind, std::vector<ContentError>& errors) {
    for (const auto& name : library.List(kind)) {
        Json doc;
        std::string error;
        if (!library.ReadDocument(kind, name, doc, error))
            errors.push_back({"", "", "", error});
        else if (!doc.is_object())
            errors.push_back(
                {library.FindFile(kind, name), "", "", "expected a JSON object, found " + JsonTypeName(doc)});
    }
}

// The loaded object is dropped; what counts is the errors the loader appends.
template <class Load>
void CheckEach(ContentLibrary& library, ContentKind kind, std::vector<ContentError>& errors, Load load) {
    for (const auto& name : library.List(kind)) load(name, errors);
}

}  // namespace

// Names are unique: adding one that exists replaces that hook in place and keeps its position in
// the running order.
void AddContentCheck(ContentCheckHook hook) {
    auto& hooks = Hooks();
    auto same = std::find_if(hooks.begin(), hooks.end(), [&](const auto& h) { return h.name == hook.name; });
    if (same != hooks.end())
        *same = std::move(hook);
    else
        hooks.push_back(std::move(hook));
}

// Does nothing when no hook has that name.
void RemoveContentCheck(const std::string& name) {
    std::erase_if(Hooks(), [&](const auto& h) { return h.name == name; });
}

const std::vector<ContentCheckHook>& ContentCheckHooks() { return Hooks(); }

std::vector<ContentError> CheckContent(ContentLibrary& library) { return CheckContent(library, Hooks()); }

// Uses just the hooks passed in, so a caller can check with its own set. The one-argument form
// passes the registered list itself by reference, so a hook must not add or remove hooks while it
// runs.
std::vector<ContentError> CheckContent(ContentLibrary& library, const std::vector<ContentCheckHook>& hooks) {
    std::vector<ContentError> errors;
    // Scenes and templates return their errors inside the result, unlike the loaders below, which
    // append to a vector they are given.
    for (const auto& name : library.List(ContentKind::Scene)) Append(errors, library.LoadScene(name).errors);
    for (const auto& name : library.List(ContentKind::Template))
        Append(errors, library.InstantiateTemplate(name).errors);
    CheckEach(library, ContentKind::Clip, errors, [&](auto& n, auto& e) { library.LoadAnimationClip(n, e); });
    CheckEach(library, ContentKind::Material, errors, [&](auto& n, auto& e) { library.LoadMaterial(n, e); });
    CheckEach(library, ContentKind::Mesh, errors, [&](auto& n, auto& e) { library.LoadMesh(n, e); });
    CheckEach(library, ContentKind::Texture, errors, [&](auto& n, auto& e) { library.CheckTextureDecodes(n, e); });
    CheckEach(library, ContentKind::Sprite, errors, [&](auto& n, auto& e) { library.LoadSprite(n, e); });
    CheckEach(library, ContentKind::Sound, errors, [&](auto& n, auto& e) { library.LoadAudioClip(n, e); });
    for (ContentKind kind : {ContentKind::Table, ContentKind::Config, ContentKind::Localization, ContentKind::Probe})
        CheckJsonObjects(library, kind, errors);
    // Hooks get the shared vector and could see the errors found so far. An entry with no function
    // is skipped, since calling an empty std::function throws.
    for (const auto& hook : hooks)
        if (hook.check) hook.check(library, errors);
    return errors;
}

}  // namespace engine
