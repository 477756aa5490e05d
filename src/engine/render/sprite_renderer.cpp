/*
 * Places a sprite by its object's world transform, mirrored on request, and draws it plainly or,
 * when the material has a texture offset, scrolled and wrapped round. Bounds and drawing share
 * `Pose`, so flips affect both alike.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_batch.h"
#include "engine/scene/game_object.h"

Rect SpriteRenderer::WorldBounds() const {
    return Enclose(sprite.Bounds(), Pose());
}

std::optional<Rect> SpriteRenderer::WorldInkBounds() const {
    const std::optional<Rect> ink = sprite.InkBounds();
    if (!ink) return std::nullopt;
    return Enclose(*ink, Pose());
}

void SpriteRenderer::Draw(SpriteBatch& batch, const Rect&) const {
    if (material && material->TextureOffset() != Vec2{0, 0}) {
        // `fract` wraps the offset into 0 to 1: -0.25 scrolls like 0.75.
        DrawScrolled(batch, glm::fract(material->TextureOffset()));
    } else {
        batch.Draw(sprite, Pose(), Tinted(color));
    }
}

Affine SpriteRenderer::Pose() const {
    Affine pose = GetObject().LocalToWorld();
    if (flipX) pose.xAxis = -pose.xAxis;
    if (flipY) pose.yAxis = -pose.yAxis;
    return pose;
}

void SpriteRenderer::DrawScrolled(SpriteBatch& batch, Vec2 offset) const {
    const Affine pose = Pose();
    const Rect bounds = sprite.Bounds();
    const auto region = batch.RegionFor(sprite, bounds.Size(), pose);
    if (!region) return;
    // An atlas cannot wrap, so this shows what falls within the bounds of four shifted copies.
    for (const Vec2& copy : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        // With an offset of (0.25, 0), the first copy shows the drawing's 0.25 to 1 across 0 to
        // 0.75 of the width, and the second its 0 to 0.25 across the rest. The other two have no
        // height and are skipped.
        const Vec2 shift = copy - offset;
        const Rect shown{glm::max(shift, 0.0f), glm::min(shift + 1.0f, 1.0f)};
        const Rect rect{glm::mix(bounds.min, bounds.max, shown.min),
                        glm::mix(bounds.min, bounds.max, shown.max)};
        batch.DrawRegion(*region, rect, pose, Tinted(color), {shown.min - shift, shown.max - shift});
    }
}
