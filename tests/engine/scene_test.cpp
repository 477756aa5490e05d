/*
 * Records the order in which components receive their hooks and compares it with the expected
 * sequence. Probe components append "object.hook" to a shared list while frames run, scenes load
 * and objects are switched off or destroyed, and TakeCalls hands the list over and empties it, so
 * an expectation sees only what came after the previous one. Other tests cover stale references,
 * fixed steps, reparenting and events that change while being raised.
 */
#include "engine/scene/scene.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object_template.h"
#include "support/app_test.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Probe : public Component {
public:
    explicit Probe(int order = 0) : order_(order) {}
    int WakeOrder() const override { return order_; }

private:
    // Reads the object's name even in OnDestroy, so the object must still be reachable while its
    // components are being destroyed.
    void Note(const char* hook) const { calls.push_back(GetObject().name + "." + hook); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnFocus(bool) override { Note("focus"); }
    void OnQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int order_;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, ASceneWakesInOrderBeforeAnythingStarts) {
    Scene::Register("Test", [] {
        // Created first but woken second: the lower wake order of -1 goes ahead of the default 0.
        // Each object is woken and enabled before the next one wakes.
        Scene::Create("late").Add<Probe>();
        Scene::Create("early").Add<Probe>(-1);
    });
    Scene::Load("Test").Forget();
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("early.awake", "early.enable", "late.awake", "late.enable",
                                         "early.start", "late.start", "early.update", "late.update"));

    // An inactive object hears neither focus nor quit and is not disabled a second time, but it
    // still gets its destroy hook.
    Scene::Find("late")->SetActive(false);
    Engine::SetFocused(false);
    Quit();
    EXPECT_THAT(TakeCalls(), ElementsAre("late.disable", "early.focus", "early.quit", "late.destroy",
                                         "early.disable", "early.destroy"));
}

TEST_F(SceneTest, AnInstanceWakesInsideTheCallAndStartsOnlyOnceActive) {
    GameObject& root = Scene::Create("root");
    root.localPosition = {1, 1};
    const TemplateOf<Probe> recipe("a", [](GameObject& object) { object.Add<Probe>(); });
    const Probe& probe = recipe.Instantiate({.parent = &root, .position = Vec2{3, 0}});
    EXPECT_THAT(TakeCalls(), ElementsAre("a.awake", "a.enable"));
    // The position given is in world space, so below a parent at 1, 1 the point 3, 0 becomes 2,
    // -1.
    EXPECT_EQ(probe.GetObject().localPosition, Vec2(2, -1));

    // Switched off before its first frame, the probe does not start in the next two. Reactivation
    // enables it again without a second awake.
    root.SetActive(false);
    RunFrames(2);
    root.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.disable", "a.enable", "a.start", "a.update"));
}

TEST_F(SceneTest, DestructionTakesTheBranchAtTheEndOfTheFrame) {
    GameObject& root = Scene::Create("root");
    const Ref<Probe> probe = root.AddChild("child").Add<Probe>();
    // The child is marked on its own and again through its parent, yet each of its final hooks
    // runs once. Until the frame ends it is alive, and it even starts and updates.
    probe->GetObject().Destroy();
    root.Destroy();
    EXPECT_TRUE(probe);
    TakeCalls();

    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("child.start", "child.update", "child.disable", "child.destroy"));
    // A reference must notice that its component is gone even when a new one may occupy the same
    // storage.
    Scene::Create("takes a freed slot").Add<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Enabled(), EmptyRefError);
}

TEST_F(SceneTest, ASingleLoadSparesOnlyKeptObjects) {
    Scene::Register("Empty", [] {});
    Scene::Create("kept").KeepAcrossScenes();
    Scene::Create("plain");
    Scene::Load("Empty", LoadMode::Additive).Forget();
    RunFrames();
    EXPECT_TRUE(Scene::Find("plain"));
    Scene::Load("Empty").Forget();
    RunFrames();
    EXPECT_FALSE(Scene::Find("plain"));
    EXPECT_TRUE(Scene::Find("kept"));
}

TEST_F(SceneTest, AFailingHookEndsOnlyItself) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("broken"); }
    };
    // The faulty object comes first, so its exception is thrown before the probe's turn in the
    // same frame.
    Scene::Create("faulty").Add<Faulty>();
    Scene::Create("b").Add<Probe>();
    RunFrames();
    EXPECT_EQ(TakeCalls().back(), "b.update");
    EXPECT_THAT(TakeLoggedExceptions(), ElementsAre("broken"));
}

TEST_F(SceneTest, FixedStepsFollowTheTimeScale) {
    struct Counter : Component {
        void FixedUpdate() override { ++steps; }
        int steps = 0;
    };
    Counter& counter = Scene::Create("counter").Add<Counter>();
    // One second at full scale makes 120 steps, so a quarter of the speed gives 30. The exchange
    // resets the counter for the next round.
    for (const auto [scale, steps] : {std::pair{1.0f, 120}, {0.25f, 30}, {0.0f, 0}}) {
        Time::SetScale(scale);
        RunSeconds(1);
        EXPECT_EQ(std::exchange(counter.steps, 0), steps) << scale;
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    GameObject& parent = Scene::Create("parent");
    parent.localPosition = {5, 0};
    parent.localRotation = 90;
    parent.localScale = {2, 2};
    GameObject& child = Scene::Create("child");
    child.localPosition = {5, 4};
    // The child lies 0, 4 from the parent; turned back by 90 degrees that is 4, 0, and halved by
    // the scale of 2 it is 2, 0.
    child.SetParent(&parent);
    EXPECT_NEAR(glm::distance(child.localPosition, Vec2(2, 0)), 0, 1e-5);
    EXPECT_EQ(child.Rotation(), 0);
    EXPECT_EQ(child.WorldScale(), Vec2(1, 1));
    // Making an object the child of its own descendant would close a loop, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST(EventTest, ListenersMayChangeOrDestroyTheEventWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    Lifetime first;
    Lifetime second;
    Subscription third;
    event->Subscribe(first, [&](int depth) {
        calls.push_back("first");
        // Stops the nested raise from recursing without end.
        if (depth > 0) return;
        second.Renew();
        third.Unsubscribe();
        // A listener added during a raise is skipped by that raise but heard by the nested one
        // begun later, hence a single "newcomer" in the result.
        event->Subscribe(first, [](int) { calls.emplace_back("newcomer"); });
        event->Raise(1);
        // The outer raise is still under way and must go on to call "last", although the event
        // itself no longer exists.
        event.reset();
    });
    event->Subscribe(second, [](int) { calls.emplace_back("ended owner"); });
    third = event->Subscribe(first, [](int) { calls.emplace_back("unsubscribed"); });
    event->Subscribe(first, [](int) { calls.emplace_back("last"); });

    event->Raise(0);
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "first", "last", "newcomer", "last"));
}

}  // namespace
