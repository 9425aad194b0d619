// Opening the shelf against opening the menu, measured in the same run on the null renderer:
//  - BM_OpenMenu: a fresh game from launch until the menu form is open and one more frame drawn;
//  - BM_OpenShelf/200: the same, then the menu's shelf button, until the shelf form is open with
//    200 kept pieces read from disk and one frame drawn (every piece file parsed and checked, the
//    rows in view built);
//  - BM_KeepPiece: writing one piece file (encode, deflate, atomic write).
// A kept piece's size on disk, for the wheel's default vessel (1,722 vertices), is printed first.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "backends/null/NullAudio.h"
#include "backends/null/NullRenderer.h"
#include "bench/support/BenchMain.h"
#include "engine/core/Engine.h"
#include "engine/mesh/MeshGenerators.h"
#include "engine/render/MeshFilter.h"
#include "framework/runtime/UIComponent.h"
#include "framework/storage/DiskDataFolder.h"
#include "game/GameApp.h"
#include "game/flow/GameEntry.h"
#include "game/hud/MenuForm.h"
#include "game/shaping/Pottery.h"
#include "game/shelf/PieceFile.h"
#include "game/shelf/Shelf.h"
#include "game/shelf/ShelfForm.h"

namespace {

namespace fs = std::filesystem;

// A piece with the body the wheel throws by default.
Kilnvale::Piece ThrownPiece(std::int64_t created) {
    engine::Engine engine;
    engine::Scene* scene = engine.Scenes().CreateScene("Bench");
    engine::GameObject* wheel = scene->AddRoot(std::make_unique<engine::GameObject>("zhuanpan"));
    engine::GameObject* vessel = wheel->AddChild(std::make_unique<engine::GameObject>("Pottery"));
    vessel->AddComponent<engine::MeshFilter>();
    auto* pottery = vessel->AddComponent<Kilnvale::Pottery>();
    pottery->Create();
    const engine::Mesh* mesh = vessel->GetComponent<engine::MeshFilter>()->mesh();
    Kilnvale::Piece p;
    p.created = created;
    p.name = "传世紫砂壶";
    p.cost = 1.2f;
    p.price = 12.8f;
    p.body = {mesh->Vertices(), mesh->Normals(), mesh->Uvs(), mesh->Triangles()};
    // The shapes of a classic teapot with a lid, a handle and a spout.
    p.shapes.push_back({"hushen", "", "glaze_legend", engine::Mat4(1.0f)});
    for (const char* part : {"hudi", "hugaizi", "bashou", "huzui"})
        p.shapes.push_back({part, std::string("teapot/classic_") + part, "glaze_legend", engine::Mat4(0.2f)});
    p.shapes[1].mesh = "teapot/bottom";
    return p;
}

class Folder {
public:
    explicit Folder(int pieces) {
        std::string pattern = (fs::temp_directory_path() / "kilnvale-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        folder_ = std::make_shared<framework::DiskDataFolder>(path_ + "/shelf");
        Kilnvale::Shelf shelf(*folder_, static_cast<std::size_t>(pieces));
        for (int i = 0; i < pieces; ++i) shelf.Keep(ThrownPiece(1700000000 + i));
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::shared_ptr<framework::DiskDataFolder>& Data() const { return folder_; }
    std::string Path() const { return path_ + "/shelf"; }

private:
    std::string path_;
    std::shared_ptr<framework::DiskDataFolder> folder_;
};

// A game on null backends, advanced until `done`.
struct Game {
    backends::NullAudio audio;
    backends::NullRenderer renderer;
    engine::Engine engine{[this] {
        engine::EngineOptions o;
        o.audio = &audio;
        o.renderer = &renderer;
        o.screenWidth = 540;
        o.screenHeight = 960;
        return o;
    }()};
    std::unique_ptr<Kilnvale::GameApp> game;

    explicit Game(std::shared_ptr<framework::DataFolder> pieces) {
        Kilnvale::GameOptions options;
        options.noSdk = true;
        options.pieces = std::move(pieces);
        game = std::make_unique<Kilnvale::GameApp>(engine, options);
    }
    void Until(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) engine.Tick(1.0f / 60.0f);
        if (!done()) {
            std::fprintf(stderr, "bench_shelf: the screen never opened\n");
            std::exit(1);
        }
        engine.Tick(1.0f / 60.0f);
    }
};

template <class T>
T* Form(const char* asset) {
    auto* ui = Kilnvale::GameEntry::UI;
    return ui ? dynamic_cast<T*>(ui->GetUIForm(asset)) : nullptr;
}

void BM_OpenMenu(benchmark::State& state) {
    Folder folder(0);
    for (auto _ : state) {
        Game game(folder.Data());
        game.Until([] { return Form<Kilnvale::MenuForm>("UI/MenuForm") != nullptr; });
    }
}
BENCHMARK(BM_OpenMenu)->Unit(benchmark::kMillisecond);

void BM_OpenShelf(benchmark::State& state) {
    Folder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Game game(folder.Data());
        game.Until([] { return Form<Kilnvale::MenuForm>("UI/MenuForm") != nullptr; });
        Form<Kilnvale::MenuForm>("UI/MenuForm")->OnShelfButtonClick();
        game.Until([] { return Form<Kilnvale::ShelfForm>("UI/ShelfForm") != nullptr; });
        if (Form<Kilnvale::ShelfForm>("UI/ShelfForm")->PieceCount() != state.range(0)) {
            std::fprintf(stderr, "bench_shelf: the shelf shows the wrong number of pieces\n");
            std::exit(1);
        }
    }
}
BENCHMARK(BM_OpenShelf)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_KeepPiece(benchmark::State& state) {
    Folder folder(0);
    Kilnvale::Shelf shelf(*folder.Data(), 1000000);
    const Kilnvale::Piece piece = ThrownPiece(1700000000);
    for (auto _ : state) shelf.Keep(piece);
}
BENCHMARK(BM_KeepPiece)->Unit(benchmark::kMicrosecond);

const bench::StartHook pieceSize([](int&, char**) {
    const Kilnvale::Piece piece = ThrownPiece(1700000000);
    std::printf("A kept piece on disk: %zu bytes (%zu vertices, %zu triangles in its body)\n\n",
                Kilnvale::PieceFile::Encode(piece).size(), piece.body.vertices.size(), piece.body.triangles.size() / 3);
    bench::AddRatio("opening a 200-piece shelf (launch, menu, shelf) / opening the menu", "BM_OpenShelf/200",
                    "BM_OpenMenu");
    return bench::kContinue;
});

}  // namespace
