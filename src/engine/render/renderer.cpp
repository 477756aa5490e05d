/*
 * Ties a renderer's enabled state to its entry in the render list, and supplies the material,
 * visibility and bounds helpers.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_list.h"

Material& Renderer::GetMaterial() {
    if (!material) material = std::make_shared<Material>();
    return *material;
}

bool Renderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return IsActiveAndEnabled() && camera && WorldBounds().Overlaps(camera->View());
}

void Renderer::OnEnable() {
    RenderList::Add(*this);
}

void Renderer::OnDisable() {
    // Must come before the removal is noted, or a sweep there would miss this entry.
    listed_.Renew();
    RenderList::NoteRemoval();
}

// Adds up each axis's extent: a 2 by 1 rectangle turned by 45 degrees needs about 2.12 both ways.
Rect Renderer::Enclose(const Rect& rect, const Affine& transform) {
    const Vec2 size = rect.Size();
    return Rect::Around(transform.Point(rect.Centre()),
                        glm::abs(transform.xAxis * size.x) + glm::abs(transform.yAxis * size.y));
}
