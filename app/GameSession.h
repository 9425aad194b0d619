#pragma once
#include <memory>

#include "app/Session.h"
#include "app/autoplay/AutoplayBot.h"
#include <optional>
#include "framework/storage/MemoryDataFolder.h"
#include "game/GameApp.h"

namespace app {

// The game itself.
class GameSession : public Session {
public:
    // Without a shelf folder the games of the session share one in memory, so a restart keeps
    // the pieces of the games before it.
    explicit GameSession(Kilnvale::GameOptions options, std::optional<AutoplayOptions> autoplay = std::nullopt)
        : options_(std::move(options)), autoplay_(autoplay) {
        if (!options_.pieces) options_.pieces = std::make_shared<framework::MemoryDataFolder>();
    }
    bool Start(engine::Engine& engine, std::string& error) override;
    bool QuitRequested() const override;
    bool RestartRequested() const override;
    void BeforeFrame(engine::Engine& engine) override;
    void Stop() override {
        game_.reset();
        bot_.reset();
    }
    void WriteSummary(nlohmann::ordered_json& summary) const override;

private:
    Kilnvale::GameOptions options_;
    std::unique_ptr<Kilnvale::GameApp> game_;
    std::optional<AutoplayOptions> autoplay_;
    std::unique_ptr<AutoplayBot> bot_;
};

}  // namespace app
