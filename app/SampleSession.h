#pragma once
#include <string>

#include "app/Session.h"

namespace app {

// A plain content scene, played as it is (no game): the sample, or any scene named with --scene.
class SampleSession : public Session {
public:
    SampleSession(std::string contentRoot, std::string scene)
        : contentRoot_(std::move(contentRoot)), scene_(std::move(scene)) {}
    bool Start(engine::Engine& engine, std::string& error) override;
    void WriteSummary(nlohmann::ordered_json& summary) const override;

private:
    std::string contentRoot_;
    std::string scene_;
    int objects_ = 0;
};

}  // namespace app
