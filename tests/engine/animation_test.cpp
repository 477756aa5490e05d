/*
 * Drives clips, particles, trails and a following camera through simulated frames, then compares
 * object state or captured pixels with values worked out by hand. A test builds its objects in the
 * scene, advances time with RunFrames or RunSeconds and checks afterwards. Capture has to come
 * before At, which reads the picture.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/picture_test.h"
#include "engine/render/animator.h"
#include "engine/render/camera_rig.h"
#include "engine/render/particle_system.h"
#include "engine/render/position_constraint.h"
#include "engine/render/trail_renderer.h"

using AnimationTest = PictureTest;

// Idle raises its event at 0 s and again on wrapping at 1 s, which gives the first two entries. A
// trigger that leads to the state already playing must not restart it, or a third "idling" would
// precede "landed".
TEST_F(AnimationTest, ClipsPoseTheObjectRaiseTheirEventsAndLeadOn) {
    SpriteRenderer& renderer = Show({}, {3, 0});
    GameObject& object = renderer.GetObject();
    auto& animator = object.Add<Animator>();
    animator.defaultState = "idle";
    animator.triggers["unprep"] = "idle";
    animator.clips["idle"] = {
        .duration = 1, .loop = true, .frames = {{0, Sprite("a")}}, .events = {{0, "idling"}}};
    animator.clips["jump"] = {.duration = 0.5f,
                              .next = "idle",
                              .frames = {{0, Sprite("b")}, {0.2f, Sprite("c")}},
                              .offset = {{0, {0, 0}}, {0.5f, {0, 2}}},
                              .events = {{0.5f, "landed"}}};
    std::vector<std::string> events;
    animator.onClipEvent.Subscribe(*this, [&](const std::string& name) { events.push_back(name); });

    RunSeconds(1.2f);
    animator.SetTrigger("unprep");
    animator.SetTrigger("unknown");
    RunFrames(2);
    // No entry in triggers is called jump, so the clip of that name is taken directly. Fifteen
    // frames are 0.25 s: past the sprite change at 0.2 s and halfway to the offset of 2 at 0.5 s,
    // hence y is 1.
    animator.SetTrigger("jump");
    RunFrames(15);
    EXPECT_EQ(renderer.sprite.Name(), "c");
    EXPECT_NEAR(glm::distance(object.localPosition, {3, 1}), 0, 1e-3);
    RunSeconds(0.4f);
    EXPECT_EQ(renderer.sprite.Name(), "a");
    EXPECT_EQ(object.localPosition, Vec2(3, 0));
    EXPECT_THAT(events, testing::ElementsAre("idling", "idling", "landed", "idling"));
}

// The event falls on the clip's last moment, when next would choose a state too.
TEST_F(AnimationTest, AStateChosenByAnEventListenerWinsOverTheClipsOwnNext) {
    auto& animator = Scene::Create("Hero").Add<Animator>();
    animator.clips["land"] = {.duration = 0.1f, .next = "idle", .events = {{0.1f, "landed"}}};
    animator.clips["idle"] = animator.clips["eat"] = {.loop = true};
    animator.onClipEvent.Subscribe(*this, [&](const std::string&) { animator.SetTrigger("eat"); });
    animator.Play("land");
    RunSeconds(0.3f);
    EXPECT_EQ(animator.State(), "eat");
}

TEST_F(AnimationTest, ABurstFliesWhereItsObjectPointsAndRemovesItself) {
    const auto gameGenerator = Random::Generator();
    const Ref effect = Scene::Create("Effect");
    effect->Add<ParticleSystem>(ParticleSettings{.sprite = Block("ff0000"),
                                                 .burst = 3,
                                                 .lifetime = 1,
                                                 .cone = 0,
                                                 .speed = 4,
                                                 .destroyWhenDone = true});
    effect->AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = 2});
    // Up turned by 90 degrees is left, so 4 units a second for 0.5 s bring the burst to x = -2.
    effect->localRotation = 90;
    RunSeconds(0.5f);
    Capture();
    EXPECT_EQ(At({-2, 0}), kRed);
    RunSeconds(1);
    // At 1.5 s the effect's own particles have expired, but the child's live for 2 s and keep the
    // object alive.
    EXPECT_TRUE(effect);
    RunSeconds(0.6f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random::Generator(), gameGenerator);
}

TEST_F(AnimationTest, ALoopEmitsAtItsRateUntilStopped) {
    auto& system = Scene::Create("Rain").Add<ParticleSystem>(
        ParticleSettings{.rate = 20, .loop = true, .prewarm = true, .lifetime = 1});
    RunFrames(1);
    // At 20 a second and a life of 1 s, 20 particles exist at once; prewarm has them there after
    // one frame.
    EXPECT_NEAR(system.ParticleCount(), 20, 2);
    system.Stop();
    RunSeconds(0.5f);
    EXPECT_NEAR(system.ParticleCount(), 10, 2);
    RunSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(AnimationTest, ATrailFollowsTheWayAndFades) {
    GameObject& runner = Scene::Create("Runner");
    auto& trail = runner.Add<TrailRenderer>();
    trail.lifetime = 1;
    for (const Vec2& position : {Vec2{0, 0}, Vec2{3, 0}, Vec2{3, 3}, Vec2{3, 1}}) {
        runner.localPosition = position;
        RunFrames(1);
    }
    Capture();
    EXPECT_EQ(At({1.5f, 0.1f}), kWhite);
    EXPECT_EQ(At({3.1f, 0.5f}), kWhite);
    // This point lies on the straight line from the first corner to the third, so it stays black
    // only if the trail goes round by {3, 0}.
    EXPECT_EQ(At({1.5f, 1.5f}), kBlack);
    RunSeconds(1.1f);
    Capture();
    EXPECT_EQ(At({1.5f, 0}), kBlack);
}

TEST_F(AnimationTest, TheCameraGlidesAfterItsTargetAndJumpsWhenReenabled) {
    GameObject& eye = camera.GetObject();
    eye.Add<CameraBrain>();
    GameObject& target = Scene::Create("Target");
    auto& follower = Scene::Create("Follower").Add<VirtualCamera>();
    follower.follow = target;
    auto& constraint = Scene::Create("Dropper").Add<PositionConstraint>();
    constraint.source = eye;
    constraint.followX = false;
    constraint.offset = {0, 5};
    RunFrames(1);

    target.localPosition = {2, 100};
    RunFrames(1);
    EXPECT_GT(eye.Position().x, 0);
    EXPECT_LT(eye.Position().x, 1);
    EXPECT_EQ(eye.Position().y, 100 - follower.maxLag.y);
    EXPECT_EQ(constraint.GetObject().Position(), Vec2(0, eye.Position().y + 5));

    // Scaled time stands still here, so the camera has to reach its target in one frame without
    // gliding.
    Time::SetScale(0);
    follower.SetEnabled(false);
    follower.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(eye.Position(), target.Position());
}
