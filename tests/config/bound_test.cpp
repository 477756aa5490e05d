/*
 * Checks the components and references that take their state from configuration keys: switches,
 * enablers, labels, images and item pickers. The fixture launches a small fixed configuration, and
 * the tests attach components to new objects, run frames and read the resulting state. Unusable
 * keys are checked through the analytics events they queue as well as through the fallback value.
 */
#include "config/bound/ab_enable.h"
#include "config/bound/ab_game_object_set_active.h"
#include "config/bound/ab_image.h"
#include "config/bound/ab_label_text.h"
#include "config/bound/config_refs.h"
#include "config_test.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class BoundTest : public ConfigTest {
protected:
    // The expectations below rest on these values: one true and one false switch, a text, an empty
    // text and a number.
    BoundTest() {
        Launch({{"tutorial", true},
                {"rank_system", false},
                {"theme", "nature"},
                {"music_name", ""},
                {"lives_initial", 5}});
    }

    /// A new object with a `Target` and a `T` that follows `key`.
    template <class T, class Target>
    static T& Bind(const std::string& key) {
        GameObject& object = Scene::Create("Bound");
        object.Add<Target>();
        T& component = object.Add<T>();
        // The key is set after the component was added, so callers run frames before they read the
        // result.
        component.conf_key = key;
        return component;
    }
};

TEST_F(BoundTest, SwitchesFollowTheirKeysAgainOnAwakeAllAndTheDestroyedAreSkipped) {
    GameObject& byText = Scene::Create("ByText");
    byText.Add<ABGameObjectSetActive>("theme", "nature");
    GameObject& byList = Scene::Create("ByList");
    // The bar separates alternatives. The theme is nature, which is not among them, so the object
    // starts inactive.
    byList.Add<ABGameObjectSetActiveString>("theme", "cloud|candy");
    // NotValue is set inside the build callback, so it is in place before Build returns; a true
    // tutorial then gives an inactive object.
    GameObject& inverted = Scene::Build("Inverted", nullptr, [](GameObject& object) {
        object.Add<ABGameObjectSetActiveBool>("tutorial").NotValue = true;
    });
    EXPECT_TRUE(byText.ActiveSelf());
    EXPECT_FALSE(byList.ActiveSelf());
    EXPECT_FALSE(inverted.ActiveSelf());

    inverted.Destroy();
    // Lets the destruction finish, so AwakeAll meets a component whose object is gone.
    RunFrames();
    RCBase::SetValue("theme", "candy");
    // The changed theme is applied by this call: candy leaves the first object's text and enters
    // the second one's list.
    ABGameObjectSetActive::AwakeAll();
    EXPECT_FALSE(byText.ActiveSelf());
    EXPECT_TRUE(byList.ActiveSelf());
    EXPECT_THAT(Events("ab.wrong_type"), IsEmpty());
}

TEST_F(BoundTest, AnUnusableKeyWarnsAndGivesTheDefault) {
    // A missing key is reported twice, once as a missing field and once as a missing variant, and
    // yields false.
    EXPECT_FALSE(BoolConfigPropertyRef{{"gone"}}.GetValue());
    EXPECT_EQ(Events("conf.missing_field").at(0)["fieldName"], "gone");
    EXPECT_EQ(Events("ab.missing_variant").at(0)["message"],
              "conf_key: gone, configVal:  not found in Variants. Choosing False");
    // The text nature is no integer, so the caller's default 3 is returned and also named in the
    // event.
    EXPECT_EQ(IntConfigPropertyRef{{"theme"}}.GetValue(3), 3);
    EXPECT_EQ(Events("ab.wrong_type").at(0)["message"], "conf_key: theme, configVal: nature. Choosing 3");
}

TEST_F(BoundTest, ReferencesPickTheirItems) {
    GameObject& first = Scene::Create("First");
    GameObject& second = Scene::Create("Second");
    // A false key selects the second of the two objects.
    EXPECT_EQ((GameObjectBoolConfigRef{{{"rank_system"}}, first, second}.Value().Get()), &second);
    EXPECT_EQ(
        (GameObjectStringConfigRef{{{{"theme"}}}, {{"candy", first}, {"nature", second}}}.Value().Get()),
        &second);
    // With no entry for nature the reference is empty; it does not fall back to the first item.
    EXPECT_FALSE((GameObjectStringConfigRef{{{{"theme"}}}, {{"candy", first}}}.Value()));
}

TEST_F(BoundTest, EnablersKeepTheValueTheyCompute) {
    auto& canvas = Bind<ABCanvasEnable, Canvas>("");
    // One key is true and the other false, and the canvas ends up disabled, so a single true key
    // is not enough.
    canvas.conf_keys = {"tutorial", "rank_system"};
    auto& shown = Bind<ABButtonEnable, Image>("tutorial");
    auto& hidden = Bind<ABButtonEnable, Image>("rank_system");
    auto& label = Bind<ABLabelEnabled, Label>("tutorial");
    label.NotValue = true;
    auto& renderer = Bind<ABRendererEnabled, SpriteRenderer>("rank_system");
    RunFrames();
    EXPECT_FALSE(canvas.GetObject().Get<Canvas>().Enabled());
    // Buttons are switched through the whole object, while the canvas, label and renderer keep
    // their object and change their own enabled flag.
    EXPECT_TRUE(shown.GetObject().ActiveSelf());
    EXPECT_FALSE(hidden.GetObject().ActiveSelf());
    EXPECT_FALSE(label.GetObject().Get<Label>().Enabled());
    EXPECT_FALSE(renderer.GetObject().Get<SpriteRenderer>().Enabled());
}

TEST_F(BoundTest, ALabelTakesOnlyANonEmptyText) {
    // The empty text and the number 5 both leave the label as it was.
    for (const auto& [key, expected] :
         {std::pair{"theme", "nature"}, {"music_name", "before"}, {"lives_initial", "before"}}) {
        Label& label = Bind<ABLabelText, Label>(key).GetObject().Get<Label>();
        label.text = "before";
        RunFrames();
        EXPECT_EQ(label.text, expected);
    }
    EXPECT_THAT(Events("ab.empty_key"), SizeIs(1));
    EXPECT_THAT(Events("ab.missing_variant"), SizeIs(1));
}

TEST_F(BoundTest, AnImageTakesItsVariantElseARandomOneElseStays) {
    auto& matched = Bind<ABRawImage, Image>("theme");
    matched.Variants = {{"candy", Sprite("a")}, {"nature", Sprite("b")}};
    auto& unmatched = Bind<ABImage, Image>("theme");
    // With a single variant the random choice has one possible outcome, which keeps the test
    // repeatable.
    unmatched.Variants = {{"candy", Sprite("a")}};
    // Nothing to choose from, so the sprite stays unset.
    auto& empty = Bind<ABImage, Image>("theme");
    RunFrames();
    EXPECT_EQ(matched.GetObject().Get<Image>().sprite.Name(), "b");
    EXPECT_EQ(unmatched.GetObject().Get<Image>().sprite.Name(), "a");
    EXPECT_FALSE(empty.GetObject().Get<Image>().sprite);
    const auto warnings = Events("ab.missing_variant");
    // The unmatched and the empty image warn, the matched one does not. The assertion also guards
    // the index below.
    ASSERT_THAT(warnings, SizeIs(2));
    EXPECT_EQ(warnings[0]["message"],
              "conf_key: [theme], configVal: [nature] not found in Variants. Choosing random.");
}

}  // namespace
