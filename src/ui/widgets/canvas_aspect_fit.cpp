/*
 * Scales the screen's size by a single factor, so that the rectangle takes the screen's
 * proportions.
 */
#include "ui/widgets/canvas_aspect_fit.h"

#include "engine/render/screen.h"

void CanvasAspectFit::Awake() {
    rectTransform_ = GetObject().Get<RectTransform>();
    initialSize_ = rectTransform_->Size();
    Fit();
}

void CanvasAspectFit::Update() {
    if (UpdateDuringRun) Fit();
}

void CanvasAspectFit::Fit() {
    const Vec2 factors = initialSize_ / Screen::kSize;
    // A first height of 960 on a screen 1920 high gives 0.5 for both axes.
    rectTransform_->SetSize(Screen::kSize * (FixedAxis == RectAxis::Vertical ? factors.y : factors.x));
}
