/*
 * Loads the same scene twice to see which singletons are replaced and which survive, and checks
 * that setting a switch stores it.
 */
#include "foundation/bootstrap/singleton.h"

#include "engine/scene/scene.h"
#include "foundation/bootstrap/on_off_system.h"
#include "support/app_test.h"

namespace {

using SingletonTest = EngineTest;

struct LevelManager : Singleton<LevelManager> {};

struct Music : OnOffSystem<Music> {
    Music() : OnOffSystem("music", true) {}
    void Start() override { ++starts; }
    void EnabledChanged() override { ++changes; }

    // Static, so a second Music that got as far as Start would show up in the count.
    static inline int starts = 0;
    int changes = 0;
};

void LoadManagers() {
    Scene::Register("Managers", [] {
        Scene::Create("Level").Add<LevelManager>();
        Scene::Create("Music").Add<Music>();
    });
    Scene::Load("Managers").Forget();
    RunFrames(2);
}

TEST_F(SingletonTest, ReloadReplacesSceneManagersAndKeepsPersistentOnes) {
    int early = 0, late = 0;
    LevelManager::AfterAwake(*this, [&] { ++early; });
    EXPECT_ANY_THROW(LevelManager::Instance());

    LoadManagers();
    // An instance exists by now, so this runs for it as well as for the one the reload makes.
    // `early`, registered before any instance, runs once for each load.
    LevelManager::AfterAwake(*this, [&] { ++late; });
    const Ref<LevelManager> firstLevel = LevelManager::Instance();
    const Ref<Music> firstMusic = Music::instance();

    LoadManagers();
    EXPECT_FALSE(firstLevel);
    EXPECT_NE(LevelManager::TryInstance(), nullptr);
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 2);
    // The reload builds a second Music too, but only the first remains and the second never
    // starts.
    EXPECT_THAT(Scene::FindAll<Music>(), testing::ElementsAre(firstMusic.Get()));
    EXPECT_EQ(Music::starts, 1);
}

TEST_F(SingletonTest, SwitchIsStoredEvenWhenUnchanged) {
    LoadManagers();
    EXPECT_TRUE(Music::instance().Enabled());
    Music::instance().SetEnabled(true);
    EXPECT_TRUE(VantrelPrefs::GetBool("music"));
    EXPECT_EQ(Music::instance().changes, 1);
}

}  // namespace
