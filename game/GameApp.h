#pragma once
// The whole game on an engine: the framework, the game's entry object and procedures, started in
// the launch procedure.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "framework/runtime/Framework.h"
#include "framework/storage/DataFolder.h"

namespace Kilnvale {

class Shelf;

struct GameOptions {
    std::string contentRoot;    // empty: the default content folder
    std::string settingsPath;   // empty: settings in memory only (tests)
    std::string analyticsPath;  // empty: analytics recorded and dropped (headless runs, tests)
    bool noSdk = false;         // run without the publisher services
    // Where the shelf keeps its pieces; none: a folder in memory that lives with the game.
    std::shared_ptr<framework::DataFolder> pieces;
};

class GameApp {
public:
    GameApp(engine::Engine& engine, const GameOptions& options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

private:
    std::shared_ptr<framework::DataFolder> pieces_;
    std::unique_ptr<Shelf> shelf_;
    std::unique_ptr<framework::Framework> framework_;
};

}  // namespace Kilnvale
