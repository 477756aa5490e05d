/*
 * Builds small scenes by hand, sets the fields of a decorative component, lets frames or seconds
 * pass and compares the pose, colour or visibility that results. Fields are set before the frames
 * run, so that the first update already works with the values under test. Numbers that depend on
 * elapsed time carry a tolerance, while a motion that has ended must land exactly.
 */
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/surface.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "engine/scene/scene.h"
#include "gameplay/items/bumpable.h"
#include "gameplay/themes/decor/active_child_randomizer.h"
#include "gameplay/themes/decor/motion_parallex.h"
#include "gameplay/themes/decor/object_activator.h"
#include "gameplay/themes/decor/simple_effects.h"
#include "gameplay/themes/decor/surface_rotation.h"
#include "gameplay/themes/gradient_background.h"
#include "gameplay/themes/gradient_quad.h"
#include "support/app_test.h"

using DecorTest = EngineTest;

TEST_F(DecorTest, TheSkyWrapsRoundItsGradientBothWays) {
    GameObject& object = Scene::Create("Sky");
    auto& quad = object.Add<QuadRenderer>();
    auto& sky = object.Add<GradientBackground>();
    sky.gradientQuad = object.Add<GradientQuad>();
    sky.Gradients = {{}, {{0, Colors::kBlack}, {1, Colors::kWhite}}};
    sky.GradIndex = 1;
    sky.BaseValue = 0.5f;
    sky.OnValidate();
    RunFrames(1);
    // Added to the base of 0.5, these give 0.9 and -0.1, and the second wraps round to 0.9, so
    // both must show the same colours.
    for (const float value : {0.4f, -0.6f}) {
        sky.UpdateGrad(value);
        EXPECT_NEAR(quad.bottomColor.r, 0.9f, 1e-4);
        EXPECT_NEAR(quad.topColor.r, 0.1f, 1e-4);
    }
    // Half a transition lies midway between the 0.1 checked above and 1, which gives 0.55.
    sky.gradientQuad->SetTransition(0.5f);
    EXPECT_NEAR(quad.topColor.r, 0.55f, 1e-4);
}

TEST_F(DecorTest, LoopingEffectsReachBothEndsEvenWhenStartedWhileTimeStandsStill) {
    GameObject& object = Scene::Create("Leaf");
    auto& effects = object.Add<SimpleEffects>();
    effects.ScaleDuration = effects.SemiRotateDuration = effects.PostShiftDuration = 1;
    effects.ScaleRange = 2;
    effects.SemiRotateAngle = 20;
    effects.PostShift = {3, 0};
    effects.PosShiftDoubleSided = true;
    const auto expectPose = [&](float x, float rotation, float scale) {
        EXPECT_NEAR(object.localPosition.x, x, 0.05);
        EXPECT_NEAR(object.localRotation, rotation, 0.2);
        EXPECT_NEAR(object.localScale.y, scale, 0.05);
    };
    // With time standing still a single frame must already apply the starting pose. The
    // double-sided shift starts at -3, not at 0.
    Time::SetScale(0);
    RunFrames(1);
    expectPose(-3, 20, 1);
    Time::SetScale(1);
    RunSeconds(1);
    expectPose(3, -20, 2);
    effects.StopSemiRotation();
    // Shift and scale travel back during this second, while the stopped rotation keeps the -20 it
    // had reached.
    RunSeconds(1);
    expectPose(-3, -20, 1);
}

TEST_F(DecorTest, AnEntranceSlidesInAfterItsDelayAndFadesOnlyItself) {
    GameObject& object = Scene::Create("Sign");
    auto& quad = object.Add<QuadRenderer>();
    // Keeps the original material, so that the test can tell whether the fade tinted it or a copy
    // belonging to the quad.
    const auto shared = quad.material = std::make_shared<Material>();
    auto& effects = object.Add<SimpleEffects>();
    effects.PostShift = {0, 4};
    effects.PostShiftDuration = effects.Delay = effects.FadeInDuration = 1;
    effects.PosShiftLoop = false;
    // Half a second is inside the delay, so the sign still waits at its offset. The fade does not
    // wait and is about half done.
    RunSeconds(0.5f);
    EXPECT_EQ(object.localPosition, Vec2(0, 4));
    EXPECT_LT(quad.material->Tint().a, 0.6f);
    EXPECT_EQ(shared->Tint().a, 1);
    RunSeconds(2);
    EXPECT_EQ(object.localPosition, Vec2(0, 0));
    EXPECT_EQ(quad.material->Tint().a, 1);
}

TEST_F(DecorTest, ABumpedObjectReturnsToItsPlaceEvenWhenBumpedAgainMeanwhile) {
    GameObject& object = Scene::Create("Crate");
    object.localPosition = {3, 4};
    auto& bumpable = object.Add<Bumpable>();
    RunFrames(1);
    for (int bump = 0; bump < 2; ++bump) {
        bumpable.Bump().Forget();
        // The second bump begins while the crate is still displaced by the first. Taking that
        // position as home would leave it beside (3, 4) at the end.
        RunSeconds(0.3f);
        EXPECT_NE(object.localPosition, Vec2(3, 4));
    }
    RunSeconds(1);
    EXPECT_EQ(object.localPosition, Vec2(3, 4));
    EXPECT_EQ(object.localRotation, 0);
}

TEST_F(DecorTest, ParallaxFollowsTheCameraOnItsAxes) {
    GameObject& eye = Scene::Create("Camera");
    eye.localPosition = {50, 50};
    eye.Add<Camera>();
    GameObject& hills = Scene::Create("Hills");
    hills.Add<MotionParallex>().YAxis = false;
    // This frame lets the component see the camera at (50, 50) first. Only the later move of 20
    // counts, a tenth of which is 2.
    RunFrames(1);
    eye.localPosition += Vec2{20, 20};
    RunFrames(2);
    EXPECT_EQ(hills.localPosition, Vec2(2, 0));
}

TEST_F(DecorTest, ExactlyOneChildIsShownAndNotAlwaysTheSame) {
    GameObject& object = Scene::Create("Props");
    const GameObject& first = object.AddChild("First");
    const GameObject& second = object.AddChild("Second");
    object.Add<ActiveChildRandomizer>();
    int firstShown = 0;
    for (int round = 0; round < 40; ++round) {
        ASSERT_NE(first.ActiveSelf(), second.ActiveSelf());
        firstShown += first.ActiveSelf();
        // Switching the parent off and on makes a new choice. Over 40 rounds, 5 to 35 showings of
        // the first child pass, so chance alone hardly ever fails the test.
        object.SetActive(false);
        object.SetActive(true);
    }
    EXPECT_NEAR(firstShown, 20, 15);
}

TEST_F(DecorTest, OnlyTheTaggedVisitorSwitchesTheObjects) {
    GameObject& lamp = Scene::Create("Lamp");
    lamp.SetActive(false);
    GameObject& zone = Scene::Create("Zone");
    zone.Add<Collider2D>(ColliderShape::Circle(1));
    auto& activator = zone.Add<ObjectActivator>();
    activator.activatorTag = "Player";
    activator.deactivateOnExit = true;
    activator.objects = {lamp};

    for (const std::string tag : {"Enemy", "Player"}) {
        GameObject& visitor = Scene::Create("Visitor");
        visitor.tag = tag;
        visitor.Add<Collider2D>(ColliderShape::Circle(1));
        RunFrames(3);
        EXPECT_EQ(lamp.ActiveSelf(), tag == "Player");
        // Two circles of radius 1 part beyond a distance of 2, so 9 is well outside the zone.
        visitor.localPosition = {9, 0};
        RunFrames(3);
        EXPECT_FALSE(lamp.ActiveSelf());
    }
}

TEST_F(DecorTest, AnObjectLeansToItsGroundAtOnceAndThenGradually) {
    GameObject& ground = Scene::Create("Ground");
    ground.localPosition = {0, -5};
    ground.localRotation = 30;
    ground.Add<Surface>("Terrain");
    GameObject& body = Scene::Create("Cart").AddChild("Body");
    body.Add<Vantrel::Tessikit::SurfaceRotation>().SetRotationSpeed(-1);
    RunFrames(1);
    EXPECT_NEAR(body.Rotation(), 30, 0.01);
    ground.localRotation = 0;
    // The first frame snapped to 30 degrees, but the way back is gradual: 30 divided by e is about
    // 11, as after an exponential approach at a rate of 2 for half a second.
    RunSeconds(0.5f);
    EXPECT_NEAR(body.Rotation(), 11, 1);
}
