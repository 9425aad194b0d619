#pragma once
// Asset loading by name with priorities. A request is answered on a later framework update than
// the one it was made in, higher priorities first, through its success or failure callback.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "framework/runtime/FrameworkComponent.h"
#include "framework/runtime/UserData.h"

namespace framework {

// A template document: instantiate it as often as needed.
struct TemplateAsset {
    std::string name;
    engine::Json document;
    std::string file;
};

// A text asset (data tables, configuration, dictionaries) or a file path (fonts).
struct TextAsset {
    std::string name;
    std::string text;
};

struct LoadAssetCallbacks {
    std::function<void(const std::string& assetName, std::any asset, float duration, UserData& userData)> success;
    std::function<void(const std::string& assetName, const std::string& errorMessage, UserData& userData)> failure;
};

class ResourceComponent : public FrameworkComponent {
public:
    // The content folder everything is read from.
    void SetContentRoot(const std::string& root);
    engine::ContentLibrary& Library() { return *library_; }

    // `kind` says what the name means: Template -> TemplateAsset, Scene -> TemplateAsset of the
    // scene document, Sound -> engine::AudioClip, Table/Config/Localization -> TextAsset,
    // Font -> TextAsset holding the file path, others -> the engine asset.
    void LoadAsset(const std::string& assetName, engine::ContentKind kind, int priority, LoadAssetCallbacks callbacks,
                   UserData userData = {});
    int PendingCount() const { return static_cast<int>(pending_.size()); }

    // Framework update: answers the requests made before this update.
    void UpdateLoading();

    // Builds a template into a detached tree, logging each content problem as an error.
    std::unique_ptr<engine::GameObject> Instantiate(const TemplateAsset& asset);

private:
    struct Request {
        std::string name;
        engine::ContentKind kind;
        int priority;
        LoadAssetCallbacks callbacks;
        UserData userData;
        std::uint64_t order;
        std::int64_t frame;
    };
    bool Load(const Request& r, std::any& asset, std::string& error);

    std::unique_ptr<engine::ContentLibrary> library_ = std::make_unique<engine::ContentLibrary>();
    std::vector<Request> pending_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace framework
