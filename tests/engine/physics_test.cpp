/*
 * Moves colliders about and checks which trigger events a probe at the origin hears, then how
 * bodies fall and what rays hit. Changes to objects are noticed when physics runs within a frame,
 * so the tests alter the scene, let frames pass and take what was recorded. The recorder hears its
 * own side of a contact and names the other object.
 */
#include "engine/physics/physics.h"

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/surface.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder final : public Component, public TriggerListener {
public:
    // Empties the list, so each call returns what came since the last one. The stay counter is
    // separate and has to be reset by hand.
    std::vector<std::string> Take() { return std::exchange(heard_, {}); }

    int stays = 0;
    std::function<void(Collider2D&)> onEnter = [](Collider2D&) {};

private:
    void OnTriggerEnter2D(Collider2D& other) override {
        // Recorded before the hook runs, because the hook may throw or destroy the other object.
        heard_.push_back("enter " + other.GetObject().name);
        onEnter(other);
    }
    void OnTriggerStay2D(Collider2D& /*other*/) override { ++stays; }
    void OnTriggerExit2D(Collider2D& other) override { heard_.push_back("exit " + other.GetObject().name); }

    std::vector<std::string> heard_;
};

class Dasher final : public Component {
public:
    void FixedUpdate() override { GetObject().localPosition.x += 60 * Time::Delta(); }
};

class PhysicsTest : public EngineTest {
protected:
    // With a radius of 0.3 each, two balls touch when their centres are less than 0.6 apart.
    static GameObject& AddBall(std::string name, Vec2 position, ContactSpace space = ContactSpace::World) {
        GameObject& ball = Scene::Create(std::move(name));
        ball.localPosition = position;
        ball.Add<Collider2D>(ColliderShape::Circle(0.3f), space);
        return ball;
    }

    /// What the probe has heard after one more frame.
    std::vector<std::string> Heard() {
        RunFrames(1);
        return recorder.Take();
    }

    GameObject& probe = AddBall("probe", {0, 0});
    // Must be declared after probe, which its initializer uses.
    Recorder& recorder = probe.Add<Recorder>();
};

TEST_F(PhysicsTest, BothSidesHearEnterStayAndExit) {
    GameObject& ball = AddBall("ball", {0.7f, 0});
    Recorder& other = ball.Add<Recorder>();
    // Lies exactly on the probe but in another contact space, so it is never heard.
    AddBall("canvas", {0, 0}, ContactSpace::Canvas);
    EXPECT_THAT(Heard(), IsEmpty());

    ball.localPosition.x = 0.5f;
    EXPECT_THAT(Heard(), ElementsAre("enter ball"));
    recorder.stays = 0;
    EXPECT_THAT(Heard(), IsEmpty());
    // The contact is reported twice within the one frame, and to the recorder's counter, not its
    // list.
    EXPECT_EQ(recorder.stays, 2);

    ball.localPosition.x = 50;
    EXPECT_THAT(Heard(), ElementsAre("exit ball"));
    EXPECT_THAT(other.Take(), ElementsAre("enter probe", "exit probe"));
}

TEST_F(PhysicsTest, CollidersFollowTheirAncestorsPoseAndActivation) {
    GameObject& parent = Scene::Create("parent");
    parent.localPosition = {0, -3};
    auto& bar = parent.AddChild("bar").Add<Collider2D>(ColliderShape::Box({1, 0.1f}, {0.5f, 0}));
    // The negative scale mirrors the bar to the left of its parent at y = -3, away from the probe.
    // Turned by -90 degrees it points up from there and passes through the origin.
    parent.localScale = {-4, 1};
    EXPECT_THAT(Heard(), IsEmpty());

    parent.localRotation = -90;
    EXPECT_THAT(Heard(), ElementsAre("enter bar"));
    parent.localScale.x = -5;
    EXPECT_THAT(Heard(), IsEmpty()) << "Growing is no new contact";
    // A scale of zero takes away the bar's extent and ends the contact, though the collider is
    // still active.
    parent.localScale.x = 0;
    EXPECT_THAT(Heard(), ElementsAre("exit bar"));

    parent.localScale.x = -4;
    EXPECT_THAT(Heard(), ElementsAre("enter bar"));
    parent.SetActive(false);
    EXPECT_THAT(Heard(), ElementsAre("exit bar"));
    // Disabled while its parent is inactive, the collider stays out when the parent returns; both
    // switches have to be on.
    bar.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_THAT(Heard(), IsEmpty());
    bar.SetEnabled(true);
    EXPECT_THAT(Heard(), ElementsAre("enter bar"));
}

// All four balls touch the probe in the same step. The hook removes two that are still waiting to
// be reported, removes its own and throws; the fourth must be reported all the same, and the
// destroyed ball sends no exit.
TEST_F(PhysicsTest, AListenerMayRemoveCollidersAndThrow) {
    AddBall("first", {0.1f, 0});
    GameObject& second = AddBall("second", {0.2f, 0});
    GameObject& third = AddBall("third", {0.3f, 0});
    AddBall("fourth", {0.4f, 0});
    recorder.onEnter = [&](Collider2D& other) {
        if (other.GetObject().name != "first") return;
        second.Destroy();
        third.SetActive(false);
        other.GetObject().Destroy();
        throw std::runtime_error("boom");
    };
    RunFrames(2);

    EXPECT_THAT(recorder.Take(), ElementsAre("enter first", "enter fourth"));
    EXPECT_EQ(TakeLoggedExceptions().size(), 1u);
}

TEST_F(PhysicsTest, AFastColliderMissesNoThinTrigger) {
    constexpr int kWires = 20;
    for (int i = 0; i < kWires; ++i) {
        GameObject& wire = Scene::Create("wire");
        // The uneven spacing puts the wires at different points of the dasher's steps. The last is
        // at 2 + 1.37 * 19 = 28.03, well within the 60 units covered in one second.
        wire.localPosition.x = 2 + 1.37f * i;
        wire.Add<Collider2D>(ColliderShape::Box({0.001f, 1}));
    }
    probe.Add<Dasher>();
    RunSeconds(1);
    // An exact count, so a wire reported twice fails as much as a missed one.
    EXPECT_EQ(std::ranges::count(recorder.Take(), "enter wire"), kWires);
}

TEST_F(PhysicsTest, ABodyFallsAndTouchesOnlyWhileSimulated) {
    // Overlaps the probe from the start, so the silence below is due to the body not being
    // simulated.
    GameObject& bomb = AddBall("bomb", {0, 0.2f});
    auto& body = bomb.Add<Rigidbody2D>();
    body.simulated = false;
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(bomb.Position().y, 0.2f);

    body.simulated = true;
    RunSeconds(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("enter bomb", "exit bomb"));
    // A free fall of one second covers half of g; the tolerance allows for motion in finite steps.
    EXPECT_NEAR(bomb.Position().y, 0.2f - Rigidbody2D::kGravity / 2, 0.1f);
}

TEST_F(PhysicsTest, ARayHitsTheNearestSurfaceOfItsLayer) {
    const auto addSurface = [](const char* layer, float height, float degrees) {
        GameObject& ground = Scene::Create("ground");
        ground.localPosition.y = height;
        ground.localRotation = degrees;
        ground.Add<Surface>(layer);
    };
    addSurface("Terrain", -9, 0);
    addSurface("Terrain", -4, 30);
    addSurface("Terrain", 2, 0);
    addSurface("Water", -1, 0);

    // The direction has length 2 and the distance is still 4, so it is measured in world units.
    // Water at -1 is nearer but on another layer, and the surface at -9 is farther.
    const auto hit = Physics::Raycast({0, 0}, {0, -2}, "Terrain");
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-4);
    // A surface turned by 30 degrees has the normal {-sin 30, cos 30}, so x is -0.5.
    EXPECT_NEAR(hit->normal.x, -0.5f, 1e-4);
    // The surface at y = 2 lies on this ray but is met from below, which is no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 1}, "Terrain"));
}

}  // namespace
