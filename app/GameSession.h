#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/Session.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/ChaosBot.h"
#include "framework/storage/MemoryDataFolder.h"
#include "game/GameApp.h"

namespace app {

class ErrorWatch;

// The game itself.
class GameSession : public Session {
public:
    // Without a shelf folder the games of the session share one in memory, so a restart keeps
    // the pieces of the games before it.
    explicit GameSession(Kilnvale::GameOptions options, std::optional<AutoplayOptions> autoplay = std::nullopt)
        : options_(std::move(options)), autoplay_(autoplay) {
        if (!options_.pieces) options_.pieces = std::make_shared<framework::MemoryDataFolder>();
    }
    // Chaos games: the bot with random mischief, one seed a game from `seed` on.
    GameSession(Kilnvale::GameOptions options, std::uint64_t chaosSeed);
    ~GameSession() override;
    bool Start(engine::Engine& engine, std::string& error) override;
    bool QuitRequested() const override;
    bool RestartRequested() const override;
    std::string Failure() const override;
    void BeforeFrame(engine::Engine& engine) override;
    void Stop() override;
    void WriteSummary(nlohmann::ordered_json& summary) const override;

private:
    Kilnvale::GameOptions options_;
    std::unique_ptr<Kilnvale::GameApp> game_;
    std::optional<AutoplayOptions> autoplay_;
    std::unique_ptr<AutoplayBot> bot_;
    // Chaos: the seed of the first game, the games so far and how far each got.
    std::optional<std::uint64_t> chaosSeed_;
    std::unique_ptr<ChaosBot> chaos_;
    std::vector<std::string> reached_;
    std::shared_ptr<ErrorWatch> errors_;
};

}  // namespace app
