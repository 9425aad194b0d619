#include "engine/content/LoadContext.h"

#include "engine/scene/GameObject.h"

namespace engine {

std::string ContentError::ToString() const {
    std::string s = file.empty() ? std::string("<content>") : file;
    if (!objectPath.empty()) s += ": object '" + objectPath + "'";
    if (!field.empty()) s += ", field '" + field + "'";
    return s + ": " + message;
}

void LoadContext::ResolveDeferred() {
    auto pending = std::move(deferred);
    deferred.clear();
    for (auto& resolve : pending) resolve(*this);
}

GameObject* LoadContext::FindByPath(const std::string& path) const {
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
