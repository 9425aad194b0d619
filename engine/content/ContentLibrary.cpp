/*
 * Turns asset names into files under one root folder and into shared objects, keeping each success
 * in a map per asset type. JSON assets pass through Document, which keeps the parsed text, then
 * FromDocument, which runs a reader with this library as its asset source, then Remember, which
 * keeps clean results. Textures and sounds skip that path and work on raw bytes from
 * ReadAssetFile. Failures are not kept, so a later call reads the file again. The Get methods wrap
 * the Load methods through Answer, which flattens the error list into one string.
 */
#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AudioCodec.h"
#include "engine/assets/ImageCodec.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/DocumentLoader.h"
#include "engine/content/DocumentText.h"
#include "engine/content/MaterialDocument.h"
#include "engine/content/MeshDocument.h"
#include "engine/content/SpriteDocument.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Names stay inside their kind's folder.
bool IsSafeName(const std::string& name) {
    // An empty name, an absolute one or one with a backslash is refused; FindFile then answers as
    // if there were no such file.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // Compares whole path parts, so "UI/../x" is refused while "a..b" passes.
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}

// Replaces whatever out held. An empty file counts as a success with no bytes, so it is left to
// the decoder or parser to object.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The caller's list may already hold problems of other assets, so success is judged by its length
// and not by its being empty. With 3 errors before and 3 after, the asset is kept; with 4 it is
// dropped and nothing is stored under the name.
template <class A>
std::shared_ptr<A> Remember(std::map<std::string, std::shared_ptr<A>>& cache, const std::string& name,
                            std::shared_ptr<A> asset, std::size_t errorsBefore,
                            const std::vector<ContentError>& errors) {
    if (!asset || errors.size() != errorsBefore) return nullptr;
    cache.emplace(name, asset);
    return asset;
}

// Gives load a fresh list. The error string is written only on failure, so after a success it
// still holds what the caller put there.
template <class A, class Load>
std::shared_ptr<A> Answer(std::string& error, Load load) {
    std::vector<ContentError> errors;
    std::shared_ptr<A> asset = load(errors);
    if (!asset) error = JoinErrors(errors, "; ");
    return asset;
}

}  // namespace

std::string ContentLibrary::DefaultRoot() { return FindContentRoot(CurrentContentRootInputs()); }

// Trailing slashes go because FolderPath adds its own: "content//" becomes "content". The size
// test keeps a root of "/" from becoming empty.
ContentLibrary::ContentLibrary(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string ContentLibrary::FolderPath(ContentKind kind) const { return root_ + "/" + ContentKindFolder(kind); }

// A missing folder gives an empty list, not an error. A failure while walking ends the loop, and
// the names gathered so far are returned.
std::vector<std::string> ContentLibrary::List(ContentKind kind) const {
    std::vector<std::string> names;
    const fs::path folder = FolderPath(kind);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return names;
    const auto& extensions = ContentKindExtensions(kind);
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path& path = it->path();
        if (path.filename().string().front() == '.') continue;
        // The comparison is case-sensitive, so with ".png" in the list a file "clay.PNG" is passed
        // over.
        if (std::find(extensions.begin(), extensions.end(), path.extension().string()) == extensions.end()) continue;
        // templates/UI/MainForm.json becomes "UI/MainForm". Only the last extension is cut, so
        // "a.b.json" is listed as "a.b", and FindFile finds it again by appending the extension.
        names.push_back(path.lexically_relative(folder).replace_extension().generic_string());
    }
    // Files that differ only in extension, such as clay.png and clay.jpg, share one name. Sorting
    // comes first because unique drops only neighbouring duplicates.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The extensions are tried in their listed order, so when two files share a name the earlier
// extension wins.
std::string ContentLibrary::FindFile(ContentKind kind, const std::string& name) const {
    if (!IsSafeName(name)) return {};
    std::error_code ec;
    for (const auto& extension : ContentKindExtensions(kind)) {
        std::string path = FolderPath(kind) + "/" + name + extension;
        if (fs::is_regular_file(path, ec)) return path;
    }
    return {};
}

std::string ContentLibrary::MissingMessage(ContentKind kind, const std::string& name) const {
    return std::string("missing ") + ContentKindName(kind) + " '" + name + "' (looked in " + FolderPath(kind) + ")";
}

bool ContentLibrary::ReadAssetFile(ContentKind kind, const std::string& name, std::string& path,
                                   std::vector<std::uint8_t>& bytes, std::vector<ContentError>& errors) const {
    path = FindFile(kind, name);
    if (path.empty()) {
        // There is no path to report, so the file field stays empty and the message names the
        // folder instead.
        errors.push_back({"", "", "", MissingMessage(kind, name)});
        return false;
    }
    if (!ReadFileBytes(path, bytes)) {
        errors.push_back({path, "", "", "cannot be read"});
        return false;
    }
    return true;
}

bool ContentLibrary::ReadText(ContentKind kind, const std::string& name, std::string& out, std::string& error) const {
    std::string path;
    std::vector<std::uint8_t> bytes;
    std::vector<ContentError> errors;
    if (!ReadAssetFile(kind, name, path, bytes, errors)) {
        error = JoinErrors(errors, "; ");
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// The pointer leads into documents_. Map entries do not move on insertion, so it stays valid while
// a reader loads further documents, but ClearCache ends it.
const Json* ContentLibrary::Document(ContentKind kind, const std::string& name, ContentError& error) {
    // The folder is part of the key, so a scene and a template of the same name do not share an
    // entry.
    const std::string key = std::string(ContentKindFolder(kind)) + "/" + name;
    if (auto it = documents_.find(key); it != documents_.end()) return &it->second;
    std::string text;
    if (!ReadText(kind, name, text, error.message)) return nullptr;
    Json doc;
    // Only a parsed document is stored. A malformed one is read and parsed again at the next
    // request.
    if (!ParseDocumentText(text, doc, error.message)) {
        error.file = FindFile(kind, name);
        return nullptr;
    }
    return &documents_.emplace(key, std::move(doc)).first->second;
}

bool ContentLibrary::ReadDocument(ContentKind kind, const std::string& name, Json& out, std::string& error) {
    ContentError problem;
    const Json* doc = Document(kind, name, problem);
    if (!doc) {
        error = problem.ToString();
        return false;
    }
    // Hands out a copy, so the caller may change it without touching the cached document. On
    // failure out is left alone.
    out = *doc;
    return true;
}

// The document is cached but the objects are not: each call builds a new tree that the caller
// owns.
LoadResult<std::unique_ptr<GameObject>> ContentLibrary::InstantiateTemplate(const std::string& name) {
    ContentError problem;
    const Json* doc = Document(ContentKind::Template, name, problem);
    if (!doc) return {nullptr, {problem}};
    // The engine:: prefix is needed, since the bare name would find this method and not the free
    // function. Passing the library as the provider sends asset lookups of the fields back through
    // the Get methods.
    return engine::InstantiateTemplate(*doc, FindFile(ContentKind::Template, name), *this);
}

LoadResult<std::vector<std::unique_ptr<GameObject>>> ContentLibrary::LoadScene(const std::string& name) {
    ContentError problem;
    const Json* doc = Document(ContentKind::Scene, name, problem);
    if (!doc) return {{}, {problem}};
    return LoadSceneDocument(*doc, FindFile(ContentKind::Scene, name), *this);
}

// The reader gets a context of its own, so problems of other assets in the caller's list cannot
// fail this one. Its errors are copied to that list afterwards, and an asset the reader returned
// despite errors is dropped.
template <class A, class Reader>
std::shared_ptr<A> ContentLibrary::FromDocument(ContentKind kind, const std::string& name,
                                                std::vector<ContentError>& errors, Reader read) {
    ContentError problem;
    const Json* doc = Document(kind, name, problem);
    if (!doc) {
        errors.push_back(problem);
        return nullptr;
    }
    LoadContext ctx;
    ctx.file = FindFile(kind, name);
    ctx.assets = this;
    std::shared_ptr<A> asset = read(name, *doc, ctx);
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    return ctx.Ok() ? asset : nullptr;
}

std::shared_ptr<Texture> ContentLibrary::LoadTexture(const std::string& name, std::vector<ContentError>& errors) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    std::string path;
    std::vector<std::uint8_t> bytes;
    if (!ReadAssetFile(ContentKind::Texture, name, path, bytes, errors)) return nullptr;
    std::string error;
    int width = 0, height = 0;
    // Only the size is read here, so a picture with a good header and damaged pixels still loads.
    // CheckTextureDecodes is the call that finds such damage.
    if (!ReadImageSize(name, bytes, width, height, error)) {
        errors.push_back({path, "", "", error});
        return nullptr;
    }
    // The file keeps the pixels, decoded when first drawn: a form loads every picture it might
    // show, and most of them (the other grades, the failed look) never are. Once the renderer
    // has its copy the pixels go again.
    auto texture =
        std::make_shared<Texture>(name, width, height, [path, name](int& w, int& h, std::vector<std::uint8_t>& rgba) {
            // Runs after LoadTexture has returned, which is why path and name are captured by
            // value. A failed read leaves the first text in why, the outputs untouched and a
            // warning in the log.
            std::vector<std::uint8_t> again;
            std::string why = path + ": cannot read the file again";
            std::shared_ptr<Texture> decoded = ReadFileBytes(path, again) ? DecodeImage(name, again, why) : nullptr;
            if (!decoded) {
                Log::Warning(why);
                return false;
            }
            w = decoded->Width();
            h = decoded->Height();
            rgba = decoded->Pixels();
            return true;
        });
    return textures_.emplace(name, std::move(texture)).first->second;
}

// Reads the file each time and bypasses textures_, because a cached texture says nothing about its
// pixels. The decoded picture is dropped at once.
bool ContentLibrary::CheckTextureDecodes(const std::string& name, std::vector<ContentError>& errors) {
    std::string path;
    std::vector<std::uint8_t> bytes;
    if (!ReadAssetFile(ContentKind::Texture, name, path, bytes, errors)) return false;
    std::string error;
    if (DecodeImage(name, bytes, error)) return true;
    errors.push_back({path, "", "", error});
    return false;
}

// A sprite document takes precedence over a texture of the same name. The choice rests on which
// file exists, so a broken sprite document is an error and does not fall back to the texture.
std::shared_ptr<Sprite> ContentLibrary::LoadSprite(const std::string& name, std::vector<ContentError>& errors) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    const std::size_t before = errors.size();
    std::shared_ptr<Sprite> sprite;
    if (!FindFile(ContentKind::Sprite, name).empty()) {
        sprite = FromDocument<Sprite>(ContentKind::Sprite, name, errors, ReadSpriteDocument);
    } else if (!FindFile(ContentKind::Texture, name).empty()) {
        // A texture by the same name is a sprite of the whole texture.
        if (auto texture = LoadTexture(name, errors)) {
            // Only name and texture are set; the other members keep their defaults. The texture is
            // the shared one from LoadTexture, not a copy.
            sprite = std::make_shared<Sprite>();
            sprite->name = name;
            sprite->texture = std::move(texture);
        }
    } else {
        errors.push_back({"", "", "",
                          MissingMessage(ContentKind::Sprite, name) + " nor a texture of that name (looked in " +
                              FolderPath(ContentKind::Texture) + ")"});
    }
    return Remember(sprites_, name, std::move(sprite), before, errors);
}

// The error count is taken before FromDocument runs, since Remember compares against it. Meshes
// and clips follow the same steps.
std::shared_ptr<Material> ContentLibrary::LoadMaterial(const std::string& name, std::vector<ContentError>& errors) {
    if (auto it = materials_.find(name); it != materials_.end()) return it->second;
    const std::size_t before = errors.size();
    auto material = FromDocument<Material>(ContentKind::Material, name, errors, ReadMaterialDocument);
    return Remember(materials_, name, std::move(material), before, errors);
}

std::shared_ptr<Mesh> ContentLibrary::LoadMesh(const std::string& name, std::vector<ContentError>& errors) {
    if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
    const std::size_t before = errors.size();
    auto mesh = FromDocument<Mesh>(ContentKind::Mesh, name, errors, ReadMeshDocument);
    return Remember(meshes_, name, std::move(mesh), before, errors);
}

std::shared_ptr<AnimationClip> ContentLibrary::LoadAnimationClip(const std::string& name,
                                                                 std::vector<ContentError>& errors) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const std::size_t before = errors.size();
    // FromJson takes no name, so this adapter drops it to fit the reader signature FromDocument
    // calls.
    auto read = [](const std::string&, const Json& doc, LoadContext& ctx) { return AnimationClip::FromJson(doc, ctx); };
    auto clip = FromDocument<AnimationClip>(ContentKind::Clip, name, errors, read);
    return Remember(clips_, name, std::move(clip), before, errors);
}

// Unlike a texture, a sound is decoded while loading, so a bad file is reported here. Each failure
// returns early, hence no need for Remember.
std::shared_ptr<AudioClip> ContentLibrary::LoadAudioClip(const std::string& name, std::vector<ContentError>& errors) {
    if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
    std::string path;
    std::vector<std::uint8_t> bytes;
    if (!ReadAssetFile(ContentKind::Sound, name, path, bytes, errors)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    std::string error;
    if (!DecodeAudio(name, bytes, *clip, error)) {
        errors.push_back({path, "", "", error});
        return nullptr;
    }
    return sounds_.emplace(name, std::move(clip)).first->second;
}

// A name already loaded is answered from the cache, with the error string untouched.
std::shared_ptr<Texture> ContentLibrary::GetTexture(const std::string& name, std::string& error) {
    return Answer<Texture>(error, [&](auto& errors) { return LoadTexture(name, errors); });
}
std::shared_ptr<Sprite> ContentLibrary::GetSprite(const std::string& name, std::string& error) {
    return Answer<Sprite>(error, [&](auto& errors) { return LoadSprite(name, errors); });
}
std::shared_ptr<Material> ContentLibrary::GetMaterial(const std::string& name, std::string& error) {
    return Answer<Material>(error, [&](auto& errors) { return LoadMaterial(name, errors); });
}
std::shared_ptr<Mesh> ContentLibrary::GetMesh(const std::string& name, std::string& error) {
    return Answer<Mesh>(error, [&](auto& errors) { return LoadMesh(name, errors); });
}
std::shared_ptr<AudioClip> ContentLibrary::GetAudioClip(const std::string& name, std::string& error) {
    return Answer<AudioClip>(error, [&](auto& errors) { return LoadAudioClip(name, errors); });
}
std::shared_ptr<AnimationClip> ContentLibrary::GetAnimationClip(const std::string& name, std::string& error) {
    return Answer<AnimationClip>(error, [&](auto& errors) { return LoadAnimationClip(name, errors); });
}

// Assets still held elsewhere live on through their shared pointers, but the next lookup makes a
// new object, so old and new no longer compare equal. It must not run during a load, because
// readers hold references into documents_.
void ContentLibrary::ClearCache() {
    documents_.clear();
    textures_.clear();
    sprites_.clear();
    materials_.clear();
    meshes_.clear();
    sounds_.clear();
    clips_.clear();
}

}  // namespace engine
