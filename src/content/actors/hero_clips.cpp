/*
 * Builds the hero's animation clips and files them under their trigger names. Most clips start
 * from Reaction, a single face that returns to "idle", and then change its scale, offset, frames
 * or successor. Successors are named by text and form chains, such as "moving" to "rolling", or
 * "hit" to "recovering" to "idle", so each name must be a key of the final map. Events at set
 * times tell the player code that a state has begun or ended.
 */
#include "content/actors/hero_clips.h"

#include "content/actors/parts.h"
#include "content/themes/theme_look.h"
#include "gameplay/player/player_anim_events.h"

namespace {

class HeroClips {
public:
    explicit HeroClips(const ThemeLook& look) : look_(look) {}

    AnimationClip Start() const {
        AnimationClip clip = Reaction("happy", 0.45f);
        // Full size is reached at 0.3 s, which leaves 0.15 s of the happy face before idling.
        clip.scale = {{0, {0.2f, 0.2f}}, {0.3f, {1, 1}, Ease::OutBack}};
        return clip;
    }

    AnimationClip Idle() const {
        AnimationClip clip = ActorParts::Throb({0.97f, 1.05f}, 1.6f);
        clip.frames = {{0, Standing("idle")}, {1.45f, Standing("blink")}};
        clip.events = {{0, PlayerAnimEvents::kIdleAnimStarted}};
        return clip;
    }

    AnimationClip Moving() const {
        AnimationClip clip = Reaction("dash", 0.14f);
        clip.scale = {{0, {1.2f, 0.85f}}, {0.14f, {1, 1}}};
        clip.next = "rolling";
        return clip;
    }

    AnimationClip Rolling() const {
        AnimationClip clip = ActorParts::Flipbook({look_.Sprite("hero/ball")}, 0.22f);
        // The ball keeps its own pivot, unlike the standing faces. The offset of (0, 0.5) cancels
        // the body's place at the feet and puts the ball back at the middle of the cell.
        clip.offset = {{0, -kHeroFeet}};
        // One full turn over exactly the clip's length, so 360 meets 0 when the clip repeats and
        // the spin shows no jump.
        clip.rotation = {{0, 0}, {clip.duration, 360}};
        return clip;
    }

    AnimationClip Landing() const {
        AnimationClip clip = Reaction("land", 0.12f);
        clip.scale = {{0, {1.15f, 0.85f}}, {0.12f, {1, 1}, Ease::OutQuad}};
        clip.events = {{clip.duration, PlayerAnimEvents::kLandingEffectEnded}};
        // Reached only when a spring or a quick turn has sent the hero on; at rest the event picks the state.
        clip.next = "rolling";
        return clip;
    }

    AnimationClip Eating() const {
        const Sprite open = Standing("eat_0");
        const Sprite full = Standing("eat_1");
        AnimationClip clip = ActorParts::Flipbook({open, full, open, full, open, full}, 0.12f);
        clip.loop = false;
        // Tied to the clip's length, so the event stays at the end if the number of frames or
        // their timing changes.
        clip.events = {{clip.duration, PlayerAnimEvents::kEatingEffectEnded}};
        return clip;
    }

    /// Hops with the given face.
    AnimationClip Cheer(const char* face, float height) const {
        AnimationClip clip = Reaction(face, 0.6f);
        // Up within 0.15 s and down again by 0.45 s, which leaves 0.15 s on the ground before
        // "idle".
        clip.offset = {{0, {0, 0}}, {0.15f, {0, height}, Ease::OutQuad}, {0.45f, {0, 0}, Ease::OutBounce}};
        return clip;
    }

    AnimationClip Bored() const {
        AnimationClip clip = Reaction("bored_0", 2.2f);
        // Reaction has already put "bored_0" at 0, so these two keep the frames in order of time:
        // the second face shows from 0.6 s to 1.5 s.
        clip.frames.push_back({0.6f, Standing("bored_1")});
        clip.frames.push_back({1.5f, Standing("bored_0")});
        clip.scale = {
            {0.5f, {1, 1}}, {1.1f, {0.94f, 1.1f}, Ease::InOutSine}, {1.6f, {1, 1}, Ease::InOutSine}};
        return clip;
    }

    AnimationClip Hit() const {
        AnimationClip clip = Reaction("hit", 0.35f);
        clip.scale = {{0, {1.2f, 0.8f}}, {0.35f, {1, 1}, Ease::OutElastic}};
        clip.alpha = {{0, 0.4f}, {0.1f, 1}, {0.2f, 0.4f}, {0.3f, 1}};
        // Replaces the "idle" set by Reaction, so the hero reels once before idling.
        clip.next = "recovering";
        return clip;
    }

    AnimationClip Reeling(bool endless) const {
        AnimationClip clip = Reaction("dizzy", 0.65f);
        // When looping, the clip does not run out, so its successor "idle" is not reached and
        // another trigger must end it. The swing starts and ends at 0 degrees, so repeats join
        // smoothly.
        clip.loop = endless;
        clip.rotation = {
            {0, 0}, {0.15f, 9, Ease::OutSine}, {0.45f, -9, Ease::InOutSine}, {0.65f, 0, Ease::InSine}};
        return clip;
    }

    AnimationClip Dying() const {
        AnimationClip clip = Reaction("dying", 0.4f);
        clip.scale = {{0, {1, 1}}, {0.4f, {0, 0}, Ease::InBack}};
        // Without this the hero, shrunk to nothing, would return to "idle" at full size.
        clip.next.clear();
        return clip;
    }

    AnimationClip Prep() const { return ActorParts::Flipbook({Standing("prep")}, 1); }

private:
    /// The drawing with its pivot at the feet.
    Sprite Standing(const std::string& face) const {
        const Sprite sprite = look_.Sprite("hero/" + face);
        // Moves the pivot from the middle to half a cell below it, as a fraction of the sprite.
        // For a sprite 1 wide and 1.25 high that is (0.5, 0.5 - 0.5 / 1.25) = (0.5, 0.1).
        // Squashing then keeps the feet in place.
        return sprite.WithPivot(Vec2(0.5f) + kHeroFeet / sprite.Size());
    }

    /// Shows one face for a while, then goes back to idling.
    AnimationClip Reaction(const std::string& face, float seconds) const {
        AnimationClip clip;
        clip.duration = seconds;
        clip.next = "idle";
        clip.frames = {{0, Standing(face)}};
        return clip;
    }

    // Borrowed only while MakeHeroClips runs.
    const ThemeLook& look_;
};

}  // namespace

std::map<std::string, AnimationClip> MakeHeroClips(const ThemeLook& look) {
    const HeroClips clips(look);
    return {
        {"start", clips.Start()},
        {"idle", clips.Idle()},
        {"moving", clips.Moving()},
        {"rolling", clips.Rolling()},
        {"landing", clips.Landing()},
        {"eating", clips.Eating()},
        {"happy", clips.Cheer("happy", 0.22f)},
        {"score", clips.Cheer("score", 0.1f)},
        {"bored", clips.Bored()},
        {"hit", clips.Hit()},
        {"recovering", clips.Reeling(false)},
        {"dizzy", clips.Reeling(true)},
        {"dying", clips.Dying()},
        {"prep", clips.Prep()},
    };
}
