/*
 * Checks two kinds of single instance: a scene component reached through
 * QuilletSDKHelper::Instance(), and a plain object built on Singleton. For the component, the
 * tests follow where the instance comes from (made under a "Boot" object, or adopted from loaded
 * content), that it outlives the scene it was loaded in, and that destroying it clears the way for
 * a new one. The scripted SDK is put in place before a helper exists, because creating a helper
 * already calls into the SDK.
 */
#include <gtest/gtest.h>

#include "engine/content/DocumentLoader.h"
#include "framework/runtime/FrameworkComponent.h"
#include "framework/runtime/ResourceComponent.h"
#include "game/publisher/Singleton.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace publisher_test {
namespace {

class SceneSingletonTest : public PublisherFixture {
protected:
    // A helper as scene content would have it, in a scene of its own.
    QuilletSDKHelper* LoadHelperFromContent(const char* name, engine::Scene& scene) {
        // The name is pasted into the JSON text unescaped, so it must hold no quotes or
        // backslashes.
        const engine::Json doc = engine::Json::parse(std::string(R"({"name": "Holder", "root": {"name": ")") + name +
                                                     R"(", "components": [{"type": "QuilletSDKHelper"}]}})");
        auto* resources = framework::GameFrameworkEntry::GetComponent<framework::ResourceComponent>();
        auto built = engine::InstantiateTemplate(doc, "test", resources->Library());
        EXPECT_TRUE(built.errors.empty());
        // The scene takes over the built object; the returned pointer only observes it.
        return scene.AddRoot(std::move(built.value))->GetComponent<QuilletSDKHelper>();
    }
};

TEST_F(SceneSingletonTest, InstanceIsMadeOnceUnderAPersistentBootAndSurvivesSceneChanges) {
    UseScriptedSdk();
    engine::SceneManager& scenes = Engine().Scenes();
    engine::Scene* menu = scenes.CreateScene("Menu");

    QuilletSDKHelper* first = QuilletSDKHelper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QuilletSDKHelper::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "QuilletSDKHelper");
    ASSERT_NE(first->gameObject()->parent(), nullptr);
    EXPECT_EQ(first->gameObject()->parent()->name(), "Boot");
    EXPECT_EQ(first->gameObject()->scene(), &scenes.Persistent());

    scenes.UnloadScene(menu);
    World().Advance(2);
    EXPECT_EQ(QuilletSDKHelper::Instance(), first);
}

TEST_F(SceneSingletonTest, HelperInSceneContentIsUsedInsteadOfANewOne) {
    ScriptedPublisherSdk& sdk = UseScriptedSdk();
    engine::Scene* launch = Engine().Scenes().CreateScene("Launch");
    QuilletSDKHelper* fromContent = LoadHelperFromContent("SdkHolder", *launch);
    ASSERT_NE(fromContent, nullptr);
    // Its own creation ran when the scene loaded: it started the SDK start-up.
    EXPECT_EQ(sdk.CallCount("AddRealName"), 1);

    EXPECT_EQ(QuilletSDKHelper::Instance(), fromContent);
    // With no "Boot" object around, Instance() must have adopted the loaded helper and built
    // nothing beside it.
    EXPECT_EQ(Engine().Scenes().FindObject("Boot"), nullptr);
    Engine().Scenes().UnloadScene(launch);
    World().Advance(1);
    EXPECT_EQ(QuilletSDKHelper::Instance(), fromContent);

    // A second copy in content stays idle.
    engine::Scene* other = Engine().Scenes().CreateScene("Other");
    LoadHelperFromContent("Copy", *other);
    EXPECT_EQ(QuilletSDKHelper::Instance(), fromContent);
    // Still one call: the copy neither replaced the instance nor started the SDK again.
    EXPECT_EQ(sdk.CallCount("AddRealName"), 1);
}

TEST_F(SceneSingletonTest, DestroySelfForgetsTheInstance) {
    UseScriptedSdk();
    QuilletSDKHelper* first = QuilletSDKHelper::Instance();
    // The Ref turns false once its object is gone, whereas the raw pointer dangles after the
    // advance.
    engine::Ref<QuilletSDKHelper> firstRef(first);
    first->DestroySelf();
    World().Advance(1);
    EXPECT_FALSE(firstRef);
    // A new helper could land at the freed address, so comparing it with first would prove
    // nothing.
    QuilletSDKHelper* second = QuilletSDKHelper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->parent()->name(), "Boot");
}

struct Counter : Singleton<Counter> {
    static inline int inits = 0;
    void Init() override { ++inits; }
    void Dispose() override {}
};

TEST(SingletonTest, MadeOnFirstUseAndAgainAfterRelease) {
    // The counter is static and outlives a single run of the test, for instance under
    // --gtest_repeat.
    Counter::inits = 0;
    Counter& a = Counter::instance();
    EXPECT_EQ(&Counter::instance(), &a);
    EXPECT_EQ(Counter::inits, 1);
    // From here on the reference a dangles. The next instance() call builds a fresh object, whose
    // Init takes inits from 1 to 2.
    Counter::Release();
    Counter::instance();
    EXPECT_EQ(Counter::inits, 2);
    Counter::Release();
}

}  // namespace
}  // namespace publisher_test
