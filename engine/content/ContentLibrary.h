#pragma once
// Every asset of the game by name, read from a content folder (layout in content/README.md) and
// kept once loaded: the same name gives the same shared asset until ClearCache(). A broken asset
// counts as missing, with the reason in the error.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentKind.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/LoadResult.h"

namespace engine {

class ContentLibrary : public IAssetProvider {
public:
    // $KILNVALE_CONTENT when set; else the first content folder found (see ContentRoot.h).
    static std::string DefaultRoot();

    explicit ContentLibrary(std::string root = DefaultRoot());

    const std::string& Root() const { return root_; }
    // root/scenes, root/configs/MeshProbes, ...
    std::string FolderPath(ContentKind kind) const;
    // Every name of a kind, sorted; names in subfolders read "UI/MainForm".
    std::vector<std::string> List(ContentKind kind) const;
    // The file that holds the asset, or empty when there is none.
    std::string FindFile(ContentKind kind, const std::string& name) const;
    // "missing texture 'clay' (looked in content/textures)"
    std::string MissingMessage(ContentKind kind, const std::string& name) const;

    // Raw file contents (data tables and dictionaries go to the framework's parsers as text).
    bool ReadText(ContentKind kind, const std::string& name, std::string& out, std::string& error) const;
    // A JSON document by name, parsed once. `error` names the file, and line and column when the
    // JSON is malformed.
    bool ReadDocument(ContentKind kind, const std::string& name, Json& out, std::string& error);

    // Templates and scenes, built detached (see DocumentLoader.h); a missing or malformed
    // document is an error of the result.
    LoadResult<std::unique_ptr<GameObject>> InstantiateTemplate(const std::string& name);
    LoadResult<std::vector<std::unique_ptr<GameObject>>> LoadScene(const std::string& name);

    // Assets with every problem as its own error (the content check uses these). None when the
    // asset is missing or broken.
    // Reads a picture's header; its pixels are decoded when first drawn.
    std::shared_ptr<Texture> LoadTexture(const std::string& name, std::vector<ContentError>& errors);
    // Decodes the whole picture, as drawing it will, and reports what stops that.
    bool CheckTextureDecodes(const std::string& name, std::vector<ContentError>& errors);
    std::shared_ptr<Sprite> LoadSprite(const std::string& name, std::vector<ContentError>& errors);
    std::shared_ptr<Material> LoadMaterial(const std::string& name, std::vector<ContentError>& errors);
    std::shared_ptr<Mesh> LoadMesh(const std::string& name, std::vector<ContentError>& errors);
    std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name, std::vector<ContentError>& errors);
    std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& name, std::vector<ContentError>& errors);

    // IAssetProvider: the same, with the problems joined into one line.
    std::shared_ptr<Texture> GetTexture(const std::string& name, std::string& error) override;
    std::shared_ptr<Sprite> GetSprite(const std::string& name, std::string& error) override;
    std::shared_ptr<Material> GetMaterial(const std::string& name, std::string& error) override;
    std::shared_ptr<Mesh> GetMesh(const std::string& name, std::string& error) override;
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& name, std::string& error) override;
    std::shared_ptr<AnimationClip> GetAnimationClip(const std::string& name, std::string& error) override;

    // Forgets every loaded asset and document; the next lookup reads the files again.
    void ClearCache();

private:
    template <class A>
    using Cache = std::map<std::string, std::shared_ptr<A>>;

    // The parsed document, or none with `error` filled.
    const Json* Document(ContentKind kind, const std::string& name, ContentError& error);
    // The asset's file and its bytes, or false with the error added.
    bool ReadAssetFile(ContentKind kind, const std::string& name, std::string& path, std::vector<std::uint8_t>& bytes,
                       std::vector<ContentError>& errors) const;
    // Runs a JSON asset's reader over its document with this library resolving its assets.
    template <class A, class Reader>
    std::shared_ptr<A> FromDocument(ContentKind kind, const std::string& name, std::vector<ContentError>& errors,
                                    Reader read);

    std::string root_;
    std::map<std::string, Json> documents_;  // by folder/name
    Cache<Texture> textures_;
    Cache<Sprite> sprites_;
    Cache<Material> materials_;
    Cache<Mesh> meshes_;
    Cache<AudioClip> sounds_;
    Cache<AnimationClip> clips_;
};

}  // namespace engine
