/*
 * Turns load errors into text, runs the references postponed until the object tree exists, and
 * finds objects by path in that tree. A loader fills the context as it reads; ResolveDeferred then
 * hands the same context to each stored callback, which can call FindByPath and record errors.
 */
#include "engine/content/LoadContext.h"

#include "engine/scene/GameObject.h"

namespace engine {

std::string ContentError::ToString() const {
    // "file: object 'path', field 'f': message", leaving out the parts that are not known.
    std::string where = file;
    if (!objectPath.empty()) where += (where.empty() ? "" : ": ") + ("object '" + objectPath + "'");
    if (!field.empty()) where += (where.empty() ? "" : ", ") + ("field '" + field + "'");
    return where.empty() ? message : where + ": " + message;
}

std::string JoinErrors(const std::vector<ContentError>& errors, const std::string& separator) {
    std::string out;
    for (const auto& e : errors) {
        if (!out.empty()) out += separator;
        out += e.ToString();
    }
    return out;
}

void LoadContext::ResolveDeferred() {
    // Moved out first, so a callback that defers more work doesn't disturb this loop; its entry
    // waits for the next call.
    auto pending = std::move(deferred);
    deferred.clear();
    for (auto& resolve : pending) resolve(*this);
}

GameObject* LoadContext::FindByPath(const std::string& path) const {
    if (!sceneRoots.empty()) {
        const std::string_view p = path;
        const auto slash = p.find('/');
        for (GameObject* root : sceneRoots) {
            // Without a slash, substr(0, npos) compares the whole path. For "Steps/StepFlat" the
            // root must be "Steps" and Find gets "StepFlat"; if that fails, a later root of the
            // same name is still tried.
            if (!root || p.substr(0, slash) != root->name()) continue;
            if (slash == std::string_view::npos) return root;
            if (auto* t = root->transform()->Find(p.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }
    if (!documentRoot) return nullptr;
    if (path.empty() || path == ".") return documentRoot;
    std::string_view p = path;
    // A path may name the root first ("Root/Objects/clod") or start below it ("Objects/clod").
    if (auto* t = documentRoot->transform()->Find(p)) return t->gameObject();
    const auto slash = p.find('/');
    if (p.substr(0, slash) == documentRoot->name()) {
        if (slash == std::string_view::npos) return documentRoot;
        if (auto* t = documentRoot->transform()->Find(p.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
