/*
 * Plays the pottery game for GameRun, alone, with the autoplay bot or with the chaos bot. Start()
 * builds a fresh game and bot, BeforeFrame() lets the bot act ahead of each tick, and the request
 * and failure queries tell GameRun when to end or restart. WriteSummary() reads the living game
 * and so has to run before Stop(), which tears it down. What carries over from game to game is the
 * options with their folder of pieces, the log watch and the list of how far each chaos game got.
 */
#include "app/GameSession.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/FsmComponent.h"
#include "game/finishing/SettlementForm.h"
#include "game/flow/ApplicationRestart.h"
#include "game/flow/CommonGame.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/shelf/Shelf.h"

namespace app {

// The first error any game logs: a chaos game that logs one has failed, whatever it reached.
class ErrorWatch : public engine::ILogSink {
public:
    void Write(const engine::LogRecord& record) override {
        // Later errors are often consequences of the first, so the first message is kept and not
        // overwritten.
        if (record.level == engine::LogLevel::Error && first.empty()) first = record.message;
    }
    std::string first;
};

GameSession::GameSession(Kilnvale::GameOptions options, std::uint64_t chaosSeed)
    : options_(std::move(options)), chaosSeed_(chaosSeed), errors_(std::make_shared<ErrorWatch>()) {
    // Made once here and not in Start(), so games that follow each other in one run share the same
    // folder of pieces.
    if (!options_.pieces) options_.pieces = std::make_shared<framework::MemoryDataFolder>();
    engine::Log::AddSink(errors_);
}

GameSession::~GameSession() {
    // The log was handed this sink in the constructor; without the removal it would go on
    // collecting after the session is gone.
    if (errors_) engine::Log::RemoveSink(errors_);
}

bool GameSession::Start(engine::Engine& engine, std::string& error) {
    engine::ContentLibrary probe(options_.contentRoot.empty() ? engine::ContentLibrary::DefaultRoot()
                                                              : options_.contentRoot);
    // Looks for one known document before building the game, so a wrong folder gives a readable
    // message instead of a half-built game.
    if (probe.FindFile(engine::ContentKind::Config, "DefaultConfig").empty()) {
        error = "no game content in '" + probe.Root() + "' (use --content DIR)";
        return false;
    }
    game_ = std::make_unique<Kilnvale::GameApp>(engine, options_);
    if (autoplay_) bot_ = std::make_unique<AutoplayBot>(*autoplay_);
    if (chaosSeed_) {
        // Each game its own seed, level, skill and firing, all from the seed.
        const std::uint64_t seed = *chaosSeed_ + reached_.size();
        AutoplayOptions a;
        // Reads the seed as base-3 digits, so 27 seeds in a row cover each mix of level, skill and
        // firing once. With --chaos 10 and two games finished the seed is 12: level 0, skill 4 % 3
        // = 1, firing 1.
        a.level = static_cast<int>(seed % 3);
        a.skill = static_cast<AutoplayOptions::Skill>((seed / 3) % 3);
        a.firing = static_cast<AutoplayOptions::Firing>((seed / 9) % 3);
        chaos_ = std::make_unique<ChaosBot>(seed, a);
    }
    return true;
}

void GameSession::BeforeFrame(engine::Engine& engine) {
    if (bot_) bot_->BeforeFrame(engine);
    if (chaos_) chaos_->BeforeFrame(engine);
}

bool GameSession::QuitRequested() const {
    // A quit ends one chaos game, not the run.
    return !chaosSeed_ && framework::BaseComponent::RequestedShutdown() == framework::ShutdownType::Quit;
}

bool GameSession::RestartRequested() const {
    const bool quit = framework::BaseComponent::RequestedShutdown() == framework::ShutdownType::Quit;
    // Under chaos a quit counts as a restart, so GameRun ends this game and goes on to the next
    // until its number of games is reached.
    return Kilnvale::ApplicationRestart::Requested() || (chaosSeed_ && (quit || (chaos_ && chaos_->QuitRequested())));
}

std::string GameSession::Failure() const {
    // Empty text means no failure. GameRun copies the reason after each frame, before Stop() drops
    // the bots that hold it.
    if (bot_ && !bot_->Failure().empty()) return bot_->Failure();
    if (chaos_ && !chaos_->Failure().empty()) return chaos_->Failure();
    if (errors_ && !errors_->first.empty())
        return "chaos game " + std::to_string(reached_.size() + 1) + " (seed " +
               std::to_string(*chaosSeed_ + reached_.size()) + ") logged an error: " + errors_->first;
    return {};
}

void GameSession::Stop() {
    // Must come before chaos_ is reset. The length of this list also numbers the games, so the
    // next Start() gets the next seed.
    if (chaos_) reached_.push_back(chaos_->Reached());
    game_.reset();
    bot_.reset();
    chaos_.reset();
}

namespace {
std::string ShortTypeName(const std::string& name) {
    // "Kilnvale::Name" becomes "Name"; a name without a colon is returned whole.
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}
}  // namespace

void GameSession::WriteSummary(nlohmann::ordered_json& s) const {
    using Kilnvale::GameEntry;
    Kilnvale::StepManager* step = GameEntry::Step;
    // A default-built json is null, so a value that is not there yet still gets its key in the
    // summary.
    s["level"] = step ? nlohmann::ordered_json(step->level) : nlohmann::ordered_json();
    std::string state;
    if (GameEntry::Fsm)
        if (auto* fsm = GameEntry::Fsm->Manager().GetFsm<Kilnvale::CommonGame>("pottery"))
            state = ShortTypeName(fsm->CurrentStateName());
    s["step"] = state.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(state);
    s["percent"] = step ? nlohmann::ordered_json(step->percent) : nlohmann::ordered_json();
    s["wheelPercent"] =
        step && step->wheelPercent ? nlohmann::ordered_json(*step->wheelPercent) : nlohmann::ordered_json();
    const Kilnvale::LevelResultConfig* band = step ? step->levelResultConfig : nullptr;
    s["result"] = band ? nlohmann::ordered_json(Kilnvale::ToString(band->result)) : nlohmann::ordered_json();
    s["evaluate"] = band ? nlohmann::ordered_json(Kilnvale::ToString(band->evualuate)) : nlohmann::ordered_json();
    s["restarted"] = Kilnvale::ApplicationRestart::Requested();
    // What the settlement screen shows, read off its labels.
    Kilnvale::SettlementForm* settlement = nullptr;
    if (auto* engine = engine::Engine::TryCurrent())
        for (engine::Scene* scene : engine->Scenes().Scenes())
            for (auto& root : scene->roots())
                if (!settlement) settlement = root->GetComponentInChildren<Kilnvale::SettlementForm>(true);
    // The fields tools read stay in Chinese whatever the player reads.
    const auto ledger = settlement ? settlement->Ledger(framework::Language::ChineseSimplified) : std::nullopt;
    auto field = [&](const std::string* value) {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
    };
    // Lives outside the branch because field() is given its address below.
    std::string labelName;
    if (settlement && settlement->teapotName) labelName = settlement->teapotName->text;
    // The ledger's name comes first, then the label's text, then null.
    s["name"] = ledger && ledger->name                 ? field(&*ledger->name)
                : settlement && settlement->teapotName ? field(&labelName)
                                                       : field(nullptr);
    s["cost"] = field(ledger ? &ledger->cost : nullptr);
    s["price"] = field(ledger ? &ledger->price : nullptr);
    s["revenue"] = field(ledger ? &ledger->revenue : nullptr);
    if (bot_) s["firing"] = bot_->FiringName();
    const Kilnvale::Shelf* shelf = Kilnvale::Shelf::Current();
    s["piece"] =
        shelf && !shelf->LastKept().empty() ? nlohmann::ordered_json(shelf->LastKept()) : nlohmann::ordered_json();
    if (chaosSeed_) {
        // How far each game got, in order; the one under way last.
        nlohmann::ordered_json games = nlohmann::ordered_json::array();
        for (const std::string& r : reached_) games.push_back(r);
        // GameRun writes the summary before Stop(), so the current game is not in reached_ yet and
        // is not listed twice.
        if (chaos_) games.push_back(chaos_->Reached());
        s["chaosSeed"] = *chaosSeed_;
        s["reached"] = games;
    }
}

}  // namespace app
