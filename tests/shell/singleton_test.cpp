#include "ads/MovieAdManager.h"
#include "core/state/GameMasterManager.h"
#include "shell/AudioManager.h"
#include "shell/FadeManager.h"
#include "shell_fixture.h"

namespace rw {
namespace {

// Scenes that place the managers the way scene data does: "Holder" builds the managers
// object, "Copies" places a second copy of each manager on objects of its own.
class SingletonTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SceneManager::Register("Holder", [](Scene& s) { EnsureManagers(s); });
        SceneManager::Register("Copies", [](Scene& s) {
            s.Create("CopyGameMaster")->AddComponent<GameMasterManager>();
            s.Create("CopyFade")->AddComponent<FadeManager>();
            GameObject* movie = s.Create("CopyMovie");
            movie->AddComponent<MovieAdManager>();
            movie->AddComponent<GameMasterManager>(); // goes down with the object it sits on
        });
    }
};

TEST_F(SingletonTest, NoInstanceBeforeAnyIsPlaced) {
    Start("");
    EXPECT_EQ(GameMasterManager::Instance(), nullptr);
    EXPECT_EQ(FadeManager::Instance(), nullptr);
}

TEST_F(SingletonTest, FirstCopySurvivesSceneChangesAndLaterCopiesRemoveThemselves) {
    auto& harness = Start("Holder");
    auto* gm = GameMasterManager::Instance();
    auto* fade = FadeManager::Instance();
    auto* audio = AudioManager::Instance();
    auto* movie = MovieAdManager::Instance();
    ASSERT_TRUE(gm && fade && audio && movie);
    gm->townNo = 3;
    gm->interAdCount = 2;

    ASSERT_TRUE(harness.LoadScene("Copies"));
    ASSERT_TRUE(harness.Frames(1)); // copies are removed at the end of their first frame
    EXPECT_EQ(GameMasterManager::Instance(), gm);
    EXPECT_EQ(FadeManager::Instance(), fade);
    EXPECT_EQ(MovieAdManager::Instance(), movie);
    EXPECT_EQ(gm->townNo, 3);
    EXPECT_EQ(gm->interAdCount, 2);
    EXPECT_EQ(Scene::Current().FindObjectsOfType<GameMasterManager>().size(), 1u);
    EXPECT_EQ(Scene::Current().FindObjectsOfType<FadeManager>().size(), 1u);
    // A copy removes only its own component, except the video manager, which takes its object.
    GameObject* copyGm = Scene::Current().Find("CopyGameMaster");
    ASSERT_NE(copyGm, nullptr);
    EXPECT_EQ(copyGm->GetComponent<GameMasterManager>(), nullptr);
    ASSERT_NE(Scene::Current().Find("CopyFade"), nullptr);
    EXPECT_EQ(Scene::Current().Find("CopyMovie"), nullptr);

    // Entering the managers' own scene again adds nothing and keeps the values.
    ASSERT_TRUE(harness.LoadScene("Holder"));
    ASSERT_TRUE(harness.Frames(1));
    EXPECT_EQ(GameMasterManager::Instance(), gm);
    EXPECT_EQ(Scene::Current().FindObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_EQ(gm->townNo, 3);
}

TEST_F(SingletonTest, ManagersObjectIsMadeOnlyForMissingManagers) {
    Start("");
    GameObject* first = EnsureManagers(Scene::Current());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->survivesLoad());
    EXPECT_NE(first->GetComponent<GameMasterManager>(), nullptr);
    EXPECT_NE(first->GetComponent<FadeManager>(), nullptr);
    EXPECT_NE(first->GetComponent<AudioManager>(), nullptr);
    EXPECT_EQ(EnsureManagers(Scene::Current()), nullptr);
}

} // namespace
} // namespace rw
