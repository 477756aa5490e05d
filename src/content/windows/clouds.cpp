/*
 * Builds the transition in which a cover of clouds hides the screen while the level map sinks and
 * the camera moves. It creates the cover and two streams of rushing puffs, and hangs the map's
 * scroll view under a new layer that can move as one. The CloudsTransitionCanvas gets the moving
 * objects with their distances, durations and eases; no motion starts here.
 */
#include "content/windows/clouds.h"

#include <utility>

#include "content/kit/windows.h"
#include "content/windows/logo.h"
#include "engine/canvas/renderer_on_canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/camera_rig.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "gameplay/game.h"
#include "screens/clouds_transition_canvas.h"
#include "screens/map/level_map_canvas.h"
#include "screens/ui_system.h"

namespace {

/// The colour in which a bank's flat side ends.
constexpr Color kMist = Color::Hex(0xf6faff);
// Two banks side by side make a row 720 wide. The height also counts in how far the cover travels
// and how tall the sky above the map is.
constexpr Vec2 kBankSize{360, 320};
// Must stay below the bank height of 320, because the sky above the map is just that tall. Sinking
// by 280 leaves 40 to spare.
constexpr float kMapSinking = 280;

/// A row of clouds as wide as the screen, billowing up (1) or down (-1) from that height.
void AddBank(GameObject& parent, float y, float direction) {
    for (const float side : {-0.5f, 0.5f}) {
        // The flat side overlaps its neighbour a little, so that no seam opens while they move.
        const Box box{
            .position = {side * kBankSize.x, y - 2 * direction}, .size = kBankSize, .pivot = Anchor::kBottom};
        // One picture serves both ways: a vertical scale of -1 flips it about its flat side, where
        // the pivot is.
        AddImage(parent, "Bank", box, Kit::Icon("cloud_bank")).GetObject().localScale.y = direction;
    }
}

// The blocker reaches past the cover by the travel at both ends. Once the cover has moved that far
// up or down, the blocker's trailing edge is just at the screen's far edge, so it still spans the
// screen.
GameObject& AddCover(GameObject& canvas, float travel) {
    GameObject& cover = AddBox(canvas, "Cover", {.size = Canvas::kSize});
    // Wherever the cover is, nothing under it may be pressed until it has gone.
    AddImage(cover, "Blocker", {.size = Canvas::kSize + Vec2{0, 2 * travel}}, Colors::kClear);
    // While the clouds hide the screen, the bars beside it are mist too.
    AddStretched(cover, "Mist").Add<Image>(kMist).fillsBars = true;
    for (const float direction : {1.0f, -1.0f}) AddBank(cover, direction * Canvas::kSize.y / 2, direction);

    for (const Vec2& place : {Vec2{-230, 520}, Vec2{210, 400}, Vec2{-270, 220}, Vec2{290, -130},
                              Vec2{-190, -290}, Vec2{180, -500}}) {
        AddImage(cover, "Puff", {.position = place, .size = {410, 230}}, Kit::Icon("cloud_puff"),
                 Color::Hex(0xe4efff));
    }
    AddLogo(cover, {0, 40}, Anchor::kCentre, 1.3f);
    return cover;
}

/// Clouds that rush up (1) or down (-1) across the screen, beside the cover.
ParticleSystem& AddRush(GameObject& canvas, std::string name, float direction) {
    GameObject& object = canvas.AddChild(std::move(name));
    // It starts inactive and doesn't play on being enabled, so no puffs appear until the
    // transition asks for them.
    object.SetActive(false);
    // The puffs start beyond the edge they come from, 130 below the bottom for those going up.
    // That is more than half their size of 190, so none pops up in view.
    object.localPosition.y = -direction * (Canvas::kSize.y / 2 + 130);
    auto& particles = object.Add<ParticleSystem>(ParticleSettings{.sprite = Kit::Icon("cloud_puff"),
                                                                  .burst = 3,
                                                                  .rate = 14,
                                                                  .duration = 2,
                                                                  .loop = true,
                                                                  .lifetime = 0.6f,
                                                                  .area = {Canvas::kSize.x, 0},
                                                                  .direction = direction > 0 ? 0.0f : 180.0f,
                                                                  .cone = 0,
                                                                  .speed = {2600, 3400},
                                                                  .size = 190,
                                                                  .colors = {},
                                                                  .sizeOverLife = {},
                                                                  .alphaOverLife = {},
                                                                  .playOnEnable = false});
    object.Add<RendererOnCanvas>();
    return particles;
}

/// Fills the gap that the sinking map leaves above itself.
GameObject& CapWithClouds(GameObject& mapView) {
    // The layer is made under the map's present parent before the map moves into it. Keeping the
    // local pose leaves the map where it was.
    GameObject& layer = AddStretched(*mapView.Parent(), "MovingLayer");
    mapView.SetParent(&layer, Keep::LocalPose);
    const float top = Canvas::kSize.y / 2;
    AddImage(layer, "Sky",
             {.position = {0, top}, .size = {Canvas::kSize.x, kBankSize.y}, .pivot = Anchor::kBottom},
             Color::Hex(0x9adcff));
    // This bank hangs down from the top of the sky band. Its flat side is at top + 326 and its
    // puffs end at top + 6, so at rest it stays just out of view.
    AddBank(layer, top + kBankSize.y + 4, -1);
    return layer;
}

}  // namespace

void AddClouds(UISystem& ui) {
    GameObject& canvas = Kit::AddCanvas(ui.GetObject(), "CloudsTransitionCanvas", Kit::Layer::Clouds);
    auto& clouds = canvas.Add<CloudsTransitionCanvas>();
    ui.CloudsTransition = clouds;

    // The Up field takes the puffs that rush down and the Down field those that rush up. Go by the
    // direction argument, not by the field's name.
    clouds.ParticleSystemUp = AddRush(canvas, "RushDown", -1);
    clouds.ParticleSystemDown = AddRush(canvas, "RushUp", 1);
    // One screen height plus one bank height, so that the bank on the trailing edge leaves the
    // screen too. It has to be set before AddCover, which sizes the blocker by it.
    clouds.MoveAmount = Canvas::kSize.y + kBankSize.y;
    clouds.MoveRoot = AddCover(canvas, clouds.MoveAmount);
    clouds.MoveDurationDown = 0.45f;
    clouds.MoveEaseShow = Ease::OutSine;
    clouds.MoveEaseHide = Ease::InSine;

    // The level map's canvas must be in the UISystem by now, as its scroll view is moved here.
    const auto& map = ui.VisualLevelMapCanvas->GetObject().Get<LevelMapCanvas>();
    clouds.MovingUIRoot = CapWithClouds(map.scrollRect->GetObject());
    clouds.MovingUIAmount = kMapSinking;
    clouds.MovingUIDurationUp = 0.5f;
    clouds.MovingUIDurationDown = 0.9f;

    // The Game must already be in the scene, since its camera is taken from it right away.
    clouds.Vcam = Scene::FindFirst<Game>()->VirtualCamera;
    clouds.VCamAmount = 8;
    clouds.VCamIDurationUp = 0.9f;
    clouds.VCamEaseUp = Ease::InOutSine;
}
