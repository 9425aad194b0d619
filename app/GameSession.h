#pragma once
#include <memory>

#include "app/Session.h"
#include "game/GameApp.h"

namespace app {

// The game itself.
class GameSession : public Session {
public:
    explicit GameSession(Kilnvale::GameOptions options) : options_(std::move(options)) {}
    bool Start(engine::Engine& engine, std::string& error) override;
    bool QuitRequested() const override;
    bool RestartRequested() const override;
    void Stop() override { game_.reset(); }
    void WriteSummary(nlohmann::ordered_json& summary) const override;

private:
    Kilnvale::GameOptions options_;
    std::unique_ptr<Kilnvale::GameApp> game_;
};

}  // namespace app
