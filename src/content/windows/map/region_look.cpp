/*
 * Builds a fixed table of region looks by recolouring a shared set of drawings, and hands them out
 * by region number. Each recipe names five main colours, a landmark and the props; MakeLook turns
 * the colours into palettes that replace the tones of the drawings, and puts the finished sprites
 * into a RegionLook. The table is made on the first call of LookOfRegion and then kept, so the
 * references given out stay valid.
 */
#include "content/windows/map/region_look.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/themes/theme_look.h"

namespace {

using Rgb = std::uint32_t;

/// The three colours in which the map's files draw one material.
struct Material {
    Rgb base, dark, light;
};

// Dye uses these values as the keys of its palettes, so they have to agree with the colours in the
// drawings.
constexpr Material kGround{0x8fd45c, 0x6bb84a, 0xb5e884};
constexpr Material kCliff{0xb87a45, 0x93592f, 0xd49c62};
constexpr Material kWater{0x45b8f0, 0x2f93d6, 0xbdf0ff};
constexpr Material kRoad{0xf5dca4, 0xcfa568, 0xfff0c8};
constexpr Material kLeaf{0x5fbf45, 0x35903f, 0xa3e36b};
constexpr Material kRock{0xa9a6bd, 0x7d7a96, 0xd6d4e6};

/// What a region makes of those materials.
struct Colours {
    // MakeLooks fills these by position, and all are plain numbers: a changed order would still
    // compile and paint, say, the water as cliff.
    Rgb ground, cliff, water, road, leaf;
};

// Mixes as Color and packs the result as 0xRRGGBB again. Channels have to lie between 0 and 1,
// since a byte above 255 would spill into the channel to its left.
Rgb Blend(Rgb from, Rgb to, float amount) {
    const Color mixed = Mix(Color::Hex(from), Color::Hex(to), amount);
    const auto byte = [](float channel) { return static_cast<Rgb>(std::lround(channel * 255)); };
    return byte(mixed.r) << 16 | byte(mixed.g) << 8 | byte(mixed.b);
}

// Only the base is chosen by a recipe; the shadow leans 26% towards a dark violet and the
// highlight 45% towards white. A material's own base gives an empty palette, which leaves the
// hand-picked dark and light tones alone. Clover Meadow passes the five own bases and so stays as
// drawn, while Sunbaked Dunes does so for its leaves only.
Palette Dye(const Material& material, Rgb colour) {
    if (colour == material.base) return {};
    return {{material.base, colour},
            {material.dark, Blend(colour, 0x4a2560, 0.26f)},
            {material.light, Blend(colour, 0xffffff, 0.45f)}};
}

Sprite Dyed(const std::string& name, const Material& material, Rgb colour) {
    return StandingSprite(name).WithPalette(Dye(material, colour));
}

// Replaces the leaf tones alone; other colours in the drawing, such as a trunk's, are not in the
// palette.
Sprite Plant(const std::string& name, Rgb leaf) {
    return Dyed(name, kLeaf, leaf);
}

Sprite Rock(Rgb colour) {
    return Dyed("rock", kRock, colour);
}

// Dyed by way of the water's tones, not the rock's, so a change to kWater touches the crystals
// too.
Sprite Crystal(Rgb colour) {
    return Dyed("crystal", kWater, colour);
}

/// One of the two decorations of a level theme.
Sprite Prop(const char* theme, int number) {
    // The number is 0 or 1 in the recipes. The foot lies at 0.03 here, lower than the 0.06 of the
    // map's own drawings.
    return ThemeLookNamed(theme).Sprite("scenery/prop_" + std::to_string(number)).WithPivot({0.5f, 0.03f});
}

struct Recipe {
    const char* name;
    Colours colours;
    const char* landmark;
    // Neither this list nor `low` may be empty: the planner picks a sprite by a remainder of the
    // list's size.
    std::vector<Sprite> tall;
    std::vector<Sprite> low;
    bool blossoms = false;
    bool sails = false;
};

RegionLook MakeLook(const Recipe& recipe) {
    const Colours& colours = recipe.colours;
    // One palette for the shore and the pond, which show several materials at once. The four
    // materials have no source colour in common, so merging loses no entry.
    Palette land = Dye(kGround, colours.ground);
    land.merge(Dye(kCliff, colours.cliff));
    land.merge(Dye(kWater, colours.water));
    land.merge(Dye(kLeaf, colours.leaf));

    // Grass takes the ground's tones, not the leaves'. It fills two of the three places in
    // groundCover, so blossoms make up about a third of the cover where a recipe has them, and
    // none elsewhere.
    const Sprite tuft = Dyed("tuft", kGround, colours.ground);
    // The landmark is not dyed. A recipe without sails leaves an empty sprite, which the planner
    // tests before it adds the turning part.
    return {.name = recipe.name,
            .ground = Color::Hex(colours.ground),
            .shore = Sprite("ui/map/shore").WithPalette(land),
            .road = Sprite("ui/map/road").WithPalette(Dye(kRoad, colours.road)),
            .pond = Sprite("ui/map/pond").WithPalette(land),
            .landmark = StandingSprite(recipe.landmark),
            .sails = recipe.sails ? Sprite("ui/map/sails") : Sprite(),
            .tall = recipe.tall,
            .low = recipe.low,
            .groundCover = {tuft, tuft, recipe.blossoms ? StandingSprite("blossoms") : tuft}};
}

std::vector<RegionLook> MakeLooks() {
    const Sprite tree = StandingSprite("tree");
    const Sprite bush = StandingSprite("bush");
    const Sprite palm = StandingSprite("palm");
    const Sprite cloud = StandingSprite("cloudlet");
    // The order here is the order of the regions, so an entry put in the middle changes the look
    // of those after it. Repeats set the odds: Clover Meadow lists five tall sprites, three of
    // them the plain tree, which comes up three times in five.
    return {
        MakeLook({.name = "Clover Meadow",
                  .colours = {kGround.base, kCliff.base, kWater.base, kRoad.base, kLeaf.base},
                  .landmark = "cottage",
                  .tall = {tree, tree, tree, Plant("tree", 0xffa9d2), Plant("fir", 0x3fae6a)},
                  .low = {bush, bush, StandingSprite("rock"), Prop("nature", 1)},
                  .blossoms = true}),
        MakeLook({.name = "Amber Woods",
                  .colours = {0xd9c455, 0x94603f, 0x4fb4dc, 0xffe9c0, 0x9db53c},
                  .landmark = "windmill",
                  .tall = {Plant("tree", 0xf5922f), Plant("tree", 0xe85a3a), Plant("tree", 0xffc53a),
                           Plant("fir", 0x7fa83c)},
                  .low = {Plant("bush", 0xe8762f), Prop("morra1", 1), Prop("morra1", 1), Rock(0xb8a08c)},
                  .sails = true}),
        MakeLook({.name = "Sunbaked Dunes",
                  .colours = {0xf5bd6b, 0xd9804a, 0x38c9c9, 0xfff0cf, kLeaf.base},
                  .landmark = "pyramid",
                  .tall = {Prop("morra3", 0), Prop("morra3", 0), Prop("morra3", 0), palm},
                  .low = {Rock(0xd9865a), Rock(0xd9865a), Prop("morra3", 1), Plant("bush", 0xa9b84a)}}),
        MakeLook(
            {.name = "Coral Cove",
             .colours = {0x6fdcc4, 0xe8c98a, 0x2fa8ec, 0xffedb8, 0x3fbf6a},
             .landmark = "lighthouse",
             .tall = {palm, palm, palm, Prop("morra4", 0)},
             .low = {Prop("morra4", 1), Plant("bush", 0xff8f9c), Plant("bush", 0xb48cf2), Rock(0x9ab4cc)},
             .blossoms = true}),
        MakeLook(
            {.name = "Sugar Hills",
             .colours = {0xffb8dc, 0xefbd78, 0xa8683f, 0xfff6e0, 0x6fe0d2},
             .landmark = "cake",
             .tall = {Prop("candy", 0), Prop("candy", 0), Plant("tree", 0xc9a0f5), Plant("tree", 0x7fe6d6)},
             .low = {Prop("candy", 1), Prop("candy", 1), Plant("bush", 0xfff07a), Crystal(0xff7fa8)},
             .blossoms = true}),
        MakeLook({.name = "Frosty Peaks",
                  .colours = {0xe8f4ff, 0x7fb4dd, 0x5fc4f5, 0xb4d8f5, 0xf6fbff},
                  .landmark = "igloo",
                  .tall = {Prop("morra2", 0), Plant("fir", 0x3aa593), Plant("fir", 0x3aa593),
                           Plant("fir", 0xbfe4f5)},
                  .low = {Crystal(0x8fdcff), Rock(0x9fb8d8), Plant("bush", 0xf6fbff), Prop("morra2", 1)}}),
        MakeLook({.name = "Moonlit Marsh",
                  .colours = {0x62569c, 0x514870, 0x7fd63c, 0xb4a8d6, 0x3f9c8c},
                  .landmark = "manor",
                  .tall = {Prop("monster", 0), Plant("fir", 0x3a7f8c), Plant("tree", 0x8a5ad0)},
                  .low = {Prop("monster", 1), Crystal(0xd67fff), Rock(0x8d84ad), Plant("bush", 0x3a7f8c)}}),
        MakeLook({.name = "Cloud Gardens",
                  .colours = {0xc4cfff, 0xf6f0ff, 0x7fc4ff, 0xffe9a0, 0xffb8d0},
                  .landmark = "rainbow",
                  .tall = {Plant("tree", 0xffc4dc), Plant("tree", 0xfafcff), Prop("cloud", 0)},
                  .low = {cloud, cloud, Prop("cloud", 1), Crystal(0xffdf6b)},
                  .blossoms = true}),
    };
}

}  // namespace

// With eight looks, region 9 gets number 1, Amber Woods. Negative regions all get Clover Meadow;
// they are raised to 0 before the cast, which would otherwise turn them into huge numbers.
const RegionLook& LookOfRegion(int region) {
    static const std::vector<RegionLook> looks = MakeLooks();
    return looks[static_cast<std::size_t>(std::max(region, 0)) % looks.size()];
}

Sprite StandingSprite(const std::string& name) {
    return Sprite("ui/map/" + name).WithPivot({0.5f, 0.06f});
}
