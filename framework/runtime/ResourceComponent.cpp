/*
 * Holds asset requests in a list and answers them in batches from UpdateLoading. The delay is only
 * in the queueing: when a request's turn comes, Load reads the asset synchronously through the
 * content library, and the callback runs in the same call. Results travel as std::any, so
 * requester and Load must agree on the stored type.
 */
#include "framework/runtime/ResourceComponent.h"

#include <algorithm>

#include "engine/assets/AudioClip.h"
#include "engine/content/DocumentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace framework {

// The old library is destroyed here, so a reference obtained earlier from Library() must not be
// kept across this call. Requests still queued will be read from the new root.
void ResourceComponent::SetContentRoot(const std::string& root) {
    library_ = std::make_unique<engine::ContentLibrary>(root);
}

void ResourceComponent::LoadAsset(const std::string& assetName, engine::ContentKind kind, int priority,
                                  LoadAssetCallbacks callbacks, UserData userData) {
    // The frame number holds the request back until a later frame, and the running order number
    // settles ties between equal priorities.
    pending_.push_back({assetName, kind, priority, std::move(callbacks), std::move(userData), nextOrder_++,
                        engine::Engine::Current().GetTime().frameCount});
}

// Template and scene requests store a std::shared_ptr<TemplateAsset>, the text kinds and fonts a
// std::shared_ptr<TextAsset>. std::any_cast needs exactly that type, so changing one here breaks
// the receiving callbacks. On false, `error` holds the message and `asset` stays empty.
bool ResourceComponent::Load(const Request& r, std::any& asset, std::string& error) {
    using engine::ContentKind;
    switch (r.kind) {
        case ContentKind::Template:
        case ContentKind::Scene: {
            auto t = std::make_shared<TemplateAsset>();
            t->name = r.name;
            t->file = library_->FindFile(r.kind, r.name);
            if (!library_->ReadDocument(r.kind, r.name, t->document, error)) return false;
            asset = t;
            return true;
        }
        case ContentKind::Sound: {
            auto clip = library_->GetAudioClip(r.name, error);
            if (!clip) return false;
            asset = clip;
            return true;
        }
        case ContentKind::Font: {
            const std::string path = library_->FindFile(r.kind, r.name);
            if (path.empty()) {
                error = library_->MissingMessage(r.kind, r.name);
                return false;
            }
            // Only the path goes into the text field; the font file itself is not read here.
            asset = std::make_shared<TextAsset>(TextAsset{r.name, path});
            return true;
        }
        case ContentKind::Table:
        case ContentKind::Config:
        case ContentKind::Localization:
        case ContentKind::Probe: {
            auto t = std::make_shared<TextAsset>();
            t->name = r.name;
            if (!library_->ReadText(r.kind, r.name, t->text, error)) return false;
            asset = t;
            return true;
        }
        case ContentKind::Texture: {
            auto tex = library_->GetTexture(r.name, error);
            if (!tex) return false;
            asset = tex;
            return true;
        }
        case ContentKind::Material: {
            auto m = library_->GetMaterial(r.name, error);
            if (!m) return false;
            asset = m;
            return true;
        }
        default: break;
    }
    error = "assets of this kind are not loaded through resources: '" + r.name + "'";
    return false;
}

void ResourceComponent::UpdateLoading() {
    const auto frame = engine::Engine::Current().GetTime().frameCount;
    // Due requests leave pending_ before any callback runs, because a callback may call LoadAsset
    // and so grow the vector, which would invalidate iterators into it.
    std::vector<Request> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Strictly earlier frames only: a request made in frame 10 is skipped while frameCount is
        // 10 and taken at 11.
        if (it->frame < frame) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Requests numbered 0, 1, 2 with priorities 0, 5, 5 are answered in the order 1, 2, 0.
    std::stable_sort(due.begin(), due.end(), [](const Request& a, const Request& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
    });
    for (auto& r : due) {
        std::any asset;
        std::string error;
        // Either callback may be empty, in which case that outcome is dropped silently. The
        // duration passed on success is always 0.
        if (Load(r, asset, error)) {
            if (r.callbacks.success) r.callbacks.success(r.name, std::move(asset), 0.0f, r.userData);
        } else if (r.callbacks.failure) {
            r.callbacks.failure(r.name, error, r.userData);
        }
    }
}

std::unique_ptr<engine::GameObject> ResourceComponent::Instantiate(const TemplateAsset& asset) {
    // Content errors do not stop the build: they are logged and whatever value was produced is
    // still returned. The name stands in for the file when no path was recorded.
    auto result = engine::InstantiateTemplate(asset.document, asset.file.empty() ? asset.name : asset.file, *library_);
    for (const auto& e : result.errors) engine::Log::Error(e.ToString());
    return std::move(result.value);
}

}  // namespace framework
