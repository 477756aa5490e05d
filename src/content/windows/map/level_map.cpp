/*
 * Builds the scrolling level map: a view, its content, and the land inside it that holds the
 * scenery, the region signs and the level buttons. AddLevelMap wires these to LevelMapCanvas and
 * gives it a LayOut callback that takes the number of levels. That callback runs MapBuilder, which
 * sizes the land, tells MapScenery where the road ends, and adds or removes signs and buttons to
 * match. Positions come from MapRoad, so buttons, signs and the drawn road agree without sharing
 * any state.
 */
#include "content/windows/map/level_map.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/kit/buttons.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "content/themes/theme_look.h"
#include "content/windows/lobby.h"
#include "content/windows/map/map_road.h"
#include "content/windows/map/map_scenery.h"
#include "content/windows/map/region_look.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/time.h"
#include "screens/map/level_map_canvas.h"
#include "screens/ui_system.h"

namespace {

/// Enough to scroll the castle out from under the lobby's top.
constexpr float kRoomAboveRoad = 620;

// Anchoring to the middle of the parent's lower edge makes a box's position equal to its map space
// coordinates, as long as the parent is the land.
Box OnMap(Vec2 place, Vec2 size) {
    return {.position = place, .size = size, .anchor = Anchor::kBottom};
}

// One drawing in red serves all the states; the other tones are recoloured from it, and a played
// level uses it unchanged.
Sprite LevelFace(Kit::Tone tone) {
    return Kit::Retoned(Kit::Icon("map/level_button"), Kit::Tone::Red, tone);
}

/// Shows its object's image while a level's button looks locked.
class Padlock final : public CanvasElement {
public:
    explicit Padlock(LevelMapLevelButton& level) : level_(level) {}

    // The face's sprite is the only sign of the lock that is read here, so no one has to switch
    // the padlock on or off. It relies on the locked sprite differing from the other two.
    void Style(BranchStyle& style) const override {
        if (level_->buttonImage->sprite != level_->lockedButtonSprite) style.tint.a = 0;
    }

private:
    Ref<LevelMapLevelButton> level_;
};

GameObject& AddLevelButton(GameObject& parent, int levelNum) {
    GameObject& object = AddBox(parent, "Level" + std::to_string(levelNum) + "Btn",
                                OnMap(MapRoad::LevelPlace(levelNum), {116, 116}));
    // The object stays inactive until the component's fields are filled, so that the component
    // does not become active half set up.
    object.SetActive(false);
    auto& level = object.Add<LevelMapLevelButton>();
    level.numLevel = levelNum;
    level.currentButtonSprite = LevelFace(Kit::Tone::Blue);
    level.playedButtonSprite = Kit::Icon("map/level_button");
    level.lockedButtonSprite = LevelFace(Kit::Tone::Grey);
    level.yellowStarSprite = Kit::Icon("star_on");
    level.greyStarSprite = Kit::Icon("star_off");

    // The rays are added before the face so that they shine from behind it.
    level.shineAnimation = Kit::AddRays(object, {0, 6}, 290, Color::Hex(0xfffbd0)).GetObject();
    level.buttonImage = AddImage(object, "Face", {.size = {122, 122}}, level.lockedButtonSprite);
    Kit::AddIcon(object, "Padlock", {0, 10}, 46, Kit::Icon("lock")).GetObject().Add<Padlock>(level);
    const Box number{.position = {0, 10}, .size = {74, 60}};
    level.numLevelTextBlue = AddLabel(object, "CurrentNumber", number, "", Kit::Heading(46));
    level.numLevelTextPink = AddLabel(object, "Number", number, "", Kit::Heading(42));
    level.star1 = Kit::AddIcon(object, "Star1", {-38, -42}, 42, level.greyStarSprite).GetObject();
    level.star3 = Kit::AddIcon(object, "Star3", {38, -42}, 42, level.greyStarSprite).GetObject();
    // The middle star comes last to lie over its neighbours: it reaches 21 to either side, while
    // they begin at 17.
    level.star2 = Kit::AddIcon(object, "Star2", {0, -52}, 42, level.greyStarSprite).GetObject();

    Kit::OnClick(Kit::MakeClickable(object), level, &LevelMapLevelButton::OnButtonPressed);
    object.SetActive(true);
    return object;
}

/// A board on the river, across from the bridge.
GameObject& AddRegionSign(GameObject& parent, int region) {
    const Vec2 bridge = MapRoad::Bridge(region);
    // The sign takes the opposite sign of the bridge's x. Region 1 has its bridge at (170, 1370),
    // so its sign goes to (-150, 1396).
    const Box box = OnMap({std::copysign(150.0f, -bridge.x), bridge.y + 26}, {260, 56});
    GameObject& sign = Kit::AddPill(parent, "RegionSign", box, Kit::kCream).GetObject();
    AddLabel(sign, "Name", {.size = {224, 44}}, LookOfRegion(region).name,
             {.fontSize = 28, .color = Kit::kText, .bold = true});
    return sign;
}

/// Keeps the land as long as the levels need it. Its object is the land, whose own space is map space.
class MapBuilder final : public Component {
public:
    void LayOut(int numLevels) {
        GameObject& land = GetObject();
        // The road runs on to the place of the level after the last, so it does not stop at the
        // last button.
        const Vec2 roadEnd = MapRoad::LevelPlace(numLevels + 1);
        land.Get<MapScenery>().SetRoadEnd(roadEnd);
        // A short road still gets a map as tall as the canvas.
        const Vec2 size{Canvas::kSize.x, std::max(roadEnd.y + kRoomAboveRoad, Canvas::kSize.y)};
        // Content and land are set to the same size: the content is what scrolls, and the land
        // gives the buttons their origin.
        land.Parent()->Get<RectTransform>().SetSize(size);
        land.Get<RectTransform>().SetSize(size);

        // The first river lies under the lobby's buttons and has no sign.
        Resize(signs_, MapRoad::RegionAt(roadEnd.y), AddRegionSign);
        // Existing buttons can stay as they are, because a level's place does not depend on how
        // many levels there are.
        Resize(buttons_, numLevels, AddLevelButton);
    }

private:
    /// `add` makes the object of a number counted from 1.
    void Resize(std::vector<Ref<GameObject>>& objects, int count,
                GameObject& (*add)(GameObject&, int)) const {
        // Surplus objects go from the end, so the index of a remaining object plus one is still
        // its number. Each is hidden before it is destroyed.
        for (; std::ssize(objects) > count; objects.pop_back()) {
            objects.back()->SetActive(false);
            objects.back()->Destroy();
        }
        // Going from 10 to 12 levels calls `add` with 11 and 12 only.
        while (std::ssize(objects) < count) {
            objects.emplace_back(add(GetObject(), static_cast<int>(objects.size()) + 1));
        }
    }

    std::vector<Ref<GameObject>> signs_;
    std::vector<Ref<GameObject>> buttons_;
};

/// Makes the avatar's picture hop and face its way while the avatar walks.
class AvatarHop final : public Component {
    void LateUpdate() override {
        constexpr float kHopHeight = 34;
        constexpr float kRadiansPerSec = 11.8f;
        GameObject& picture = GetObject();
        const GameObject& avatar = *picture.Parent();
        const bool walking = !avatar.Get<LevelAvatar>().floating;
        // The last position is updated at rest too, so the first step of a walk is measured from
        // the frame before and not from an old place.
        const float step = avatar.localPosition.x - std::exchange(lastX_, avatar.localPosition.x);

        // The absolute sine makes one hop per half turn, about 0.27 seconds at this speed.
        // Resetting the phase puts the picture back on the ground as soon as the walk ends.
        phase_ = walking ? phase_ + Time::Delta() * kRadiansPerSec : 0;
        picture.localPosition.y = std::abs(std::sin(phase_)) * kHopHeight;
        // The drawing faces left; at rest the hero looks toward the middle of the map.
        const float heading = walking ? step : -avatar.localPosition.x;
        // A heading of zero keeps the facing of the frame before.
        if (heading != 0) picture.localScale.x = heading > 0 ? -1 : 1;
    }

    float lastX_ = 0;
    float phase_ = 0;
};

void BuildAvatar(GameObject& object) {
    SetBox(object, OnMap({0, 0}, {120, 120}));
    const ThemeLook& look = ThemeLookNamed("nature");
    auto& avatar = object.Add<LevelAvatar>();
    avatar.girlAvatarSprite = look.Sprite("hero/idle");
    avatar.boyAvatarSprite = look.Sprite("hero/happy");
    avatar.FloatStrength = 0.16f;
    avatar.avatarImage = Kit::AddIcon(object, "Picture", {0, 0}, 132, avatar.girlAvatarSprite);
    // The hop sits on the picture, a child, so its bounce and mirroring leave the avatar's own
    // position alone, which it reads to tell the direction.
    avatar.avatarImage->GetObject().Add<AvatarHop>();
}

}  // namespace

void AddLevelMap(UISystem& ui) {
    GameObject& canvas = Kit::AddCanvas(ui.GetObject(), "LevelMapCanvas", Kit::Layer::Map);
    ui.VisualLevelMapCanvas = canvas.Get<Canvas>();
    GameObject& view = AddStretched(canvas, "MapView");
    // The content hangs from its upper edge while the land stands on its lower one, so map space
    // keeps its origin at the bottom whatever the height.
    GameObject& content = AddBox(view, "Content", {.anchor = Anchor::kTop, .pivot = Anchor::kTop});
    GameObject& land = AddBox(content, "Land", {.anchor = Anchor::kBottom, .pivot = Anchor::kBottom});
    // MapBuilder fetches this component from the same object in LayOut, so it has to be there
    // before the first layout.
    land.Add<MapScenery>();

    auto& map = canvas.Add<LevelMapCanvas>();
    map.PlayOpenCloseSounds = false;
    map.scrollRect = view.Add<ScrollView>();
    map.scrollRect->content = content.Get<RectTransform>();
    map.scrollView = content;
    map.LayOut = [builder = Ref(land.Add<MapBuilder>())](int numLevels) { builder->LayOut(numLevels); };
    map.avatarPrefab = TemplateOf<LevelAvatar>("LevelAvatar", BuildAvatar);
    map.AvatarOffset = 86;
    map.AutoScrollThresh = 700;
    // The lobby lies over the map, so the map is told how much of its view is hidden at each end.
    map.CoveredAtTop = LobbyCover::kTop;
    map.CoveredAtBottom = LobbyCover::kBottom;
}
