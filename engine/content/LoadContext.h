#pragma once
// What a document loader carries while it reads one document: where it is (file, object path,
// field) for error messages, where assets come from, and the references to resolve at the end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Texture;
class Material;
class Mesh;
struct AudioClip;
struct Sprite;
class AnimationClip;

struct ContentError {
    std::string file;
    std::string objectPath;
    std::string field;
    std::string message;
    std::string ToString() const;
};

// The errors' ToString() joined by `separator`.
std::string JoinErrors(const std::vector<ContentError>& errors, const std::string& separator = "\n");

// Assets by name. Each answers none and fills `error` when the asset does not exist.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;
    virtual std::shared_ptr<Texture> GetTexture(const std::string& name, std::string& error) = 0;
    virtual std::shared_ptr<Sprite> GetSprite(const std::string& name, std::string& error) = 0;
    virtual std::shared_ptr<Material> GetMaterial(const std::string& name, std::string& error) = 0;
    virtual std::shared_ptr<Mesh> GetMesh(const std::string& name, std::string& error) = 0;
    virtual std::shared_ptr<AudioClip> GetAudioClip(const std::string& name, std::string& error) = 0;
    virtual std::shared_ptr<AnimationClip> GetAnimationClip(const std::string& name, std::string& error) = 0;
};

struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string field;
    IAssetProvider* assets = nullptr;
    GameObject* documentRoot = nullptr;   // a template's root object
    std::vector<GameObject*> sceneRoots;  // a scene's roots; when set, paths start with a root's name
    std::vector<std::function<void(LoadContext&)>> deferred;  // run once the whole tree exists
    std::vector<ContentError> errors;

    void Error(const std::string& message) { errors.push_back({file, objectPath, field, message}); }
    bool Ok() const { return errors.empty(); }
    // Resolves every deferred reference; they may add errors.
    void ResolveDeferred();
    // Finds an object by a path inside the document. In a template the path is relative to the
    // root ("" or "." is the root itself; naming the root first works too). In a scene the first
    // name picks a root: "Steps/StepFlat".
    GameObject* FindByPath(const std::string& path) const;
};

}  // namespace engine
