/*
 * Checks the life of a scene and its objects frame by frame: loading, destruction, lookup,
 * activity, hook order, fixed steps and transforms. Recorder components write hook calls into a
 * journal, which the tests compare with the order they expect. Scene builders and phase hooks are
 * registered once per process and outlive a single test, so they reach the current journal through
 * file-level pointers that are set and cleared around their use. Tests drive time through the
 * harness, with Frames, Wait or a direct Step.
 */
#include "engine_fixture.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include <algorithm>

namespace rw::test {
namespace {

using Journal = std::vector<std::string>;

// ---- scene changes ----

Journal* g_journal = nullptr;

// Registers both scenes on the first call; the static flag turns the calls from later SetUps into
// no-ops. The builders read g_journal when they run, not when they are registered, so a scene
// built in a later test writes to that test's journal.
void RegisterTestScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    SceneManager::Register("EngineSceneA", [](Scene& s) {
        s.Create("a1")->AddComponent<Recorder>(g_journal, "a1");
        // The process-wide manager is made once and then survives.
        if (!s.Find("Manager")) {
            GameObject* m = s.Create("Manager");
            m->DontDestroyOnLoad();
            m->AddComponent<Recorder>(g_journal, "Manager");
            s.Create("ManagerChild", m);
        }
    });
    SceneManager::Register("EngineSceneB", [](Scene& s) { s.Create("b1"); });
}

class SceneChangeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_journal = &j;
        RegisterTestScenes();
    }
    void TearDown() override {
        EngineTest::TearDown();
        g_journal = nullptr;
    }
    // Another name for the fixture's `j`, not a second journal.
    Journal& journal = j;
};

TEST_F(SceneChangeTest, LoadKeepsSurvivorsAndTheirChildren) {
    ASSERT_TRUE(h->LoadScene("EngineSceneA"));
    // A weak handle can still be asked after the load has destroyed the object; a raw pointer
    // could not.
    Weak<GameObject> a1 = scene().Find("a1")->weak();
    GameObject* manager = scene().Find("Manager");
    ASSERT_TRUE(manager);
    ASSERT_TRUE(h->LoadScene("EngineSceneB"));
    EXPECT_EQ(h->SceneName(), "EngineSceneB");
    EXPECT_FALSE(a1);
    EXPECT_EQ(scene().Find("a1"), nullptr);
    // The same pointer as before: the survivor was kept, not built again.
    EXPECT_EQ(scene().Find("Manager"), manager);
    // The child was never marked itself; it survives through its parent.
    EXPECT_NE(scene().Find("ManagerChild"), nullptr);
    EXPECT_NE(scene().Find("b1"), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a1:OnDestroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "Manager:OnDestroy"), journal.end());
    // Back to A: the builder finds the survivor and makes no second one.
    ASSERT_TRUE(h->LoadScene("EngineSceneA"));
    // Nothing here sets a tag, so this counts all objects. A second Manager would bring its own
    // child and make it five.
    EXPECT_EQ(scene().FindGameObjectsWithTag("Untagged").size(), 3u); // a1, Manager, ManagerChild
}

TEST_F(SceneChangeTest, LoadHappensAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(h->LoadScene("EngineSceneA"));
    // This call only files a request, which the next frame carries out, while the harness's
    // LoadScene above returns with the scene already in place.
    SceneManager::LoadScene("EngineSceneB");
    EXPECT_EQ(h->SceneName(), "EngineSceneA");
    EXPECT_NE(scene().Find("a1"), nullptr);
    h->Frames(1);
    EXPECT_EQ(h->SceneName(), "EngineSceneB");
}

TEST_F(SceneChangeTest, UnknownSceneLogsOneErrorAndKeepsTheScene) {
    ASSERT_TRUE(h->LoadScene("EngineSceneA"));
    std::string log;
    Log::Capture(&log);
    SceneManager::LoadScene("NoSuchScene");
    // The second frame shows that the failed request is dropped: a retry would log another line.
    h->Frames(2);
    // `log` is a local, so the capture ends here, and the failing load below cannot add to the
    // count.
    Log::Capture(nullptr);
    EXPECT_EQ(h->SceneName(), "EngineSceneA");
    EXPECT_NE(scene().Find("a1"), nullptr);
    EXPECT_NE(log.find("E: "), std::string::npos);
    EXPECT_NE(log.find("'NoSuchScene'"), std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_FALSE(h->LoadScene("NoSuchScene"));
    EXPECT_NE(h->error().find("NoSuchScene"), std::string::npos);
}

// ---- destruction ----

class SelfDestroyer : public Component {
public:
    bool seenAfterDestroy = false;
    void Update() override {
        Scene::Destroy(gameObject());
        // Still usable for the rest of the frame.
        seenAfterDestroy = gameObject()->isDestroyed() && gameObject()->name == "Doomed";
    }
};

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* doomed = Make("Doomed");
    auto* d = doomed->AddComponent<SelfDestroyer>();
    doomed->AddComponent<Recorder>(&j);
    GameObject* child = Make("DoomedChild", doomed);
    Weak<GameObject> wd = doomed->weak(), wc = child->weak();
    Weak<Component> wr = d->weak();
    // One frame covers both the Update that destroys the object and the sweep at the frame's end.
    h->Frames(1);
    EXPECT_FALSE(wd);
    EXPECT_FALSE(wc);
    EXPECT_FALSE(wr);
    EXPECT_EQ(j.back(), "OnDestroy");
    EXPECT_EQ(j[j.size() - 2], "OnDisable");
    EXPECT_TRUE(scene().objects().empty());
}

TEST_F(EngineTest, DestroyWithDelayUsesScaledTime) {
    GameObject* o = Make("Later");
    Weak<GameObject> w = o->weak();
    // Due at 0.5 s: the object is alive after 0.4 s and gone after 0.4 + 0.2 = 0.6 s.
    Scene::Destroy(o, 0.5f);
    h->Wait(0.4f);
    EXPECT_TRUE(w);
    // While the delay runs, the object is not yet marked as destroyed.
    EXPECT_FALSE(o->isDestroyed());
    h->Wait(0.2f);
    EXPECT_FALSE(w);
}

TEST_F(EngineTest, DestroyingAComponentKeepsTheObject) {
    GameObject* o = Make("Keeper");
    auto* r = o->AddComponent<Recorder>(&j);
    Scene::Destroy(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), r); // until the frame ends
    h->Frames(1);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j.back(), "OnDestroy");
    EXPECT_EQ(scene().Find("Keeper"), o);
}

// ---- finding ----

TEST_F(EngineTest, FindByNameAndTagSeesOnlyActiveObjects) {
    GameObject* root = Make("Root");
    GameObject* enemy1 = Make("Enemy", root);
    enemy1->tag = "Enemy";
    GameObject* enemy2 = Make("Enemy2");
    enemy2->tag = "Enemy";
    GameObject* grand = Make("Grand", enemy1);

    EXPECT_EQ(scene().Find("Enemy"), enemy1);
    // Both enemies carry the tag; the first one made is returned.
    EXPECT_EQ(scene().FindWithTag("Enemy"), enemy1);
    EXPECT_EQ(scene().FindGameObjectsWithTag("Enemy").size(), 2u);
    // FindChild searches all levels below the object, and a slash path has to name the parents
    // first.
    EXPECT_EQ(root->FindChild("Grand"), grand);
    EXPECT_EQ(root->FindChild("Enemy/Grand"), grand);
    EXPECT_EQ(root->FindChild("Grand/Enemy"), nullptr);
    EXPECT_EQ(root->transform.Find("Grand"), nullptr); // direct children only

    // Turning the root off hides enemy1 and grand as well, though their own flags stay on; enemy2
    // stands outside the root.
    root->SetActive(false);
    EXPECT_EQ(scene().Find("Enemy"), nullptr);
    EXPECT_EQ(scene().Find("Grand"), nullptr);
    EXPECT_EQ(scene().FindWithTag("Enemy"), enemy2);
    EXPECT_EQ(root->FindChild("Enemy/Grand"), grand); // child lookup includes inactive ones
    EXPECT_EQ(scene().FindWithTag("NoTag"), nullptr);
}

// ---- activity ----

TEST_F(EngineTest, ActiveFlagsDriveOnEnableAndOnDisable) {
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", parent);
    child->AddComponent<Recorder>(&j);
    // Awake and OnEnable run inside AddComponent; Start waits for a frame.
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable"}));

    parent->SetActive(false);
    EXPECT_EQ(j.back(), "OnDisable");
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    j.clear();
    child->SetActive(false); // already inactive through the parent: no hook
    parent->SetActive(true); // child itself still off: no hook
    EXPECT_TRUE(j.empty());
    child->SetActive(true);
    EXPECT_EQ(j, (Journal{"OnEnable"}));

    j.clear();
    auto* rec = child->GetComponent<Recorder>();
    rec->SetEnabled(false);
    EXPECT_EQ(j, (Journal{"OnDisable"}));
    // Turned on so that an Update, if one ran, would show in the journal.
    rec->logFrames = true;
    h->Frames(2);
    EXPECT_EQ(j, (Journal{"OnDisable"})); // disabled: no Start, no Update
    rec->SetEnabled(true);
    h->Frames(1);
    // Entry 0 is the OnDisable left from above, so the new entries begin at 1.
    EXPECT_EQ(j[1], "OnEnable");
    EXPECT_EQ(j[2], "Start");
}

TEST_F(EngineTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* off = Make("Off");
    off->SetActive(false);
    GameObject* o = Make("Moved");
    o->AddComponent<Recorder>(&j);
    j.clear();
    o->transform.SetParent(off);
    EXPECT_EQ(j, (Journal{"OnDisable"}));
    // `off` is already the parent of `o`, so this would close a loop.
    off->transform.SetParent(o); // a cycle is refused
    EXPECT_EQ(off->transform.parent(), nullptr);
}

// ---- frame order ----

Journal* g_phaseJournal = nullptr;

// A Recorder that also schedules a call without delay from Start, to show where scheduled calls
// fall among the frame's hooks.
class OrderProbe : public Recorder {
public:
    using Recorder::Recorder;
    void Start() override {
        Recorder::Start();
        // Invoke finds the method by name, so it is bound first.
        BindMethod("Delayed", [this] { Note("Delayed"); });
        Invoke("Delayed", 0.f);
    }
};

TEST_F(EngineTest, OneFrameRunsTheHooksInOrder) {
    // The hooks are added once, or a repeat in the same process would note each phase twice. While
    // g_phaseJournal is null they do nothing.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        App::AddPhaseHook(App::Phase::Input, [] {
            if (g_phaseJournal) g_phaseJournal->push_back("InputHook");
        });
        App::AddPhaseHook(App::Phase::Tweens, [] {
            if (g_phaseJournal) g_phaseJournal->push_back("Tweens");
        });
        App::AddPhaseHook(App::Phase::Animators, [] {
            if (g_phaseJournal) g_phaseJournal->push_back("Animators");
        });
    }
    h->Frames(1); // phase after a whole fixed step
    auto* p = Make("Probe")->AddComponent<OrderProbe>(&j);
    p->logFrames = true;
    // Drops the Awake and OnEnable that AddComponent has just noted.
    j.clear();
    g_phaseJournal = &j;
    Time::timeScale = 1.2f; // 1/60 * 1.2 = one fixed step this frame
    h->Frames(1);
    g_phaseJournal = nullptr;
    // Delayed was scheduled in Start and still runs in this frame, because scheduled calls come
    // after Update.
    EXPECT_EQ(j, (Journal{"InputHook", "Start", "FixedUpdate", "Update", "Delayed", "Tweens", "Animators",
                          "LateUpdate"}));
}

TEST_F(EngineTest, FixedStepsFollowScaledTimeAndCatchUpIsBounded) {
    auto* rec = Make("Rec")->AddComponent<Recorder>(nullptr);
    h->Frames(60);
    // 60 frames make one second, so 50 steps mean a fixed step of 0.02 s. The tolerance allows for
    // a step that falls just beyond either end.
    EXPECT_NEAR(rec->fixedCount, 50, 1);
    rec->fixedCount = 0;
    Time::timeScale = 2.f;
    h->Frames(60);
    EXPECT_NEAR(rec->fixedCount, 100, 1);
    rec->fixedCount = 0;
    Time::timeScale = 1.f;
    // Five seconds would need 250 steps of 0.02 s; the frame time is cut to kMaxFrameTime, which
    // keeps the count at 5 or less.
    h->app().Step(5.f); // a long hitch
    EXPECT_LE(rec->fixedCount, 5);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, Time::kMaxFrameTime);
}

// ---- transforms ----

TEST_F(EngineTest, WorldPositionFollowsParentRotationAndScale) {
    GameObject* p = Make("P");
    p->transform.localPosition = {2, 1};
    p->transform.localRotation = 90;
    p->transform.localScale = {2, 2};
    GameObject* c = Make("C", p);
    c->transform.localPosition = {1, 0};
    // Scale, rotate, then move: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2), and
    // adding (2, 1) gives (2, 3).
    Vec2 w = c->transform.position();
    EXPECT_NEAR(w.x, 2.f, 1e-5);
    EXPECT_NEAR(w.y, 3.f, 1e-5);
    EXPECT_FLOAT_EQ(c->transform.rotation(), 90.f);
    EXPECT_FLOAT_EQ(c->transform.lossyScale().x, 2.f);
    // The same steps backwards: (0, 1) less (2, 1) is (-2, 0), turned back by 90 degrees (0, 2),
    // halved (0, 1), which is the local position expected below.
    c->transform.SetPosition({0, 1});
    EXPECT_NEAR(c->transform.position().x, 0.f, 1e-5);
    EXPECT_NEAR(c->transform.position().y, 1.f, 1e-5);
    EXPECT_NEAR(c->transform.localPosition.x, 0.f, 1e-5);
    EXPECT_NEAR(c->transform.localPosition.y, 1.f, 1e-5);
}

TEST_F(EngineTest, HarnessResetsTheEngineBetweenRuns) {
    GameObject* keep = Make("Survivor");
    keep->DontDestroyOnLoad();
    // The delay is longer than the wait below, so the call cannot come due before the harness is
    // replaced.
    keep->AddComponent<Recorder>(nullptr)->Invoke("X", 5.f);
    h->Wait(1.f);
    AppOptions o;
    o.firstScene = "";
    // The new Harness is built before the assignment destroys the old one, so the clean state has
    // to hold after the old destructor too.
    h = std::make_unique<Harness>(o);
    EXPECT_TRUE(scene().objects().empty());
    EXPECT_EQ(Time::time, 0.0);
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

} // namespace
} // namespace rw::test
