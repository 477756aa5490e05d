#include "ui/screens/tutorial_hand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"

namespace {

/// How far a hand that has to move keeps from a text, in canvas units.
constexpr float kTextClearance = 8;

using Quad = std::array<Vec2, 4>;

Quad WorldQuad(const GameObject& object, const Rect& local) {
    const Affine toWorld = object.LocalToWorld();
    return {toWorld.Point(local.min), toWorld.Point({local.max.x, local.min.y}), toWorld.Point(local.max),
            toWorld.Point({local.min.x, local.max.y})};
}

Rect BoundsOf(const Quad& quad) {
    Rect bounds{quad[0], quad[0]};
    for (const Vec2& corner : quad) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

/// Whether a convex quad and an upright rectangle share more than an edge: neither lies wholly on one side
/// of an edge of the other.
bool Overlaps(const Quad& quad, const Rect& box) {
    if (!BoundsOf(quad).Overlaps(box)) return false;
    const Quad corners{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}};
    for (std::size_t edge = 0; edge < 2; ++edge) {
        const Vec2 along = quad[edge + 1] - quad[edge];
        const Vec2 normal{-along.y, along.x};
        const auto project = [&normal](const Quad& points) {
            float low = glm::dot(points[0], normal);
            float high = low;
            for (const Vec2& point : points) {
                low = std::min(low, glm::dot(point, normal));
                high = std::max(high, glm::dot(point, normal));
            }
            return std::pair{low, high};
        };
        const auto [quadLow, quadHigh] = project(quad);
        const auto [boxLow, boxHigh] = project(corners);
        if (quadHigh <= boxLow || boxHigh <= quadLow) return false;
    }
    return true;
}

/// Where the readable texts under `root` lie, grown by `clearance`, but for those of `target`, which the hand
/// has to touch.
std::vector<Rect> TextsAround(const GameObject& root, const GameObject& target, float clearance) {
    std::vector<Rect> texts;
    for (Label* label : root.FindAllInChildren<Label>()) {
        const GameObject& object = label->GetObject();
        if (!label->Enabled() || label->color.a <= 0 || label->PlainText().empty()) continue;
        bool ofTarget = false;
        for (const GameObject* part = &object; part && !ofTarget; part = part->Parent()) {
            ofTarget = part == &target;
        }
        if (ofTarget) continue;
        const Rect rect = RectTransform::LocalRectOf(object);
        const TextLayout& layout = label->Layout();
        if (layout.glyphs.empty()) continue;
        const Vec2 corner = rect.min + (rect.Size() - layout.size) * label->alignment;
        const Rect text = BoundsOf(WorldQuad(object, {corner, corner + layout.size}));
        texts.push_back({text.min - clearance, text.max + clearance});
    }
    return texts;
}

/// The parts of the hand's picture as it stands now.
std::vector<Quad> QuadsOf(const TutorialHand& hand) {
    const Image* picture = hand.ActiveImage();
    if (!picture) return {};
    const GameObject& object = picture->GetObject();
    const Rect rect = RectTransform::LocalRectOf(object);
    if (hand.Shape.empty()) return {WorldQuad(object, rect)};
    std::vector<Quad> quads;
    quads.reserve(hand.Shape.size());
    for (const Rect& part : hand.Shape) {
        quads.push_back(
            WorldQuad(object, {rect.min + part.min * rect.Size(), rect.min + part.max * rect.Size()}));
    }
    return quads;
}

bool Covers(const std::vector<Quad>& hand, const std::vector<Rect>& texts) {
    return std::ranges::any_of(hand, [&texts](const Quad& part) {
        return std::ranges::any_of(texts, [&part](const Rect& text) { return Overlaps(part, text); });
    });
}

bool IsOnScreen(const std::vector<Quad>& hand) {
    const Rect screen = Rect::Around({0, 0}, Canvas::kSize);
    return std::ranges::all_of(hand, [&screen](const Quad& part) {
        return std::ranges::all_of(part, [&screen](Vec2 corner) { return screen.Contains(corner); });
    });
}

/// A way to hold the hand other than the usual one: moved along the target's edge by a share of its width,
/// turned by so many degrees about the fingertip, perhaps mirrored, and perhaps reaching over to the
/// opposite edge.
struct HandPose {
    float slide = 0;
    float degrees = 0;
    bool mirrored = false;
    bool overturned = false;
};

/// The nearer to the usual pose, the earlier.
std::vector<HandPose> OtherPoses() {
    std::vector<HandPose> poses;
    for (const bool overturned : {false, true}) {
        for (const bool mirrored : {false, true}) {
            for (const float degrees : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f}) {
                for (const float slide : {0.0f, 0.2f, -0.2f, 0.4f, -0.4f}) {
                    if (!overturned && !mirrored && degrees == 0 && slide == 0) continue;
                    poses.push_back({slide, degrees, mirrored, overturned});
                }
            }
        }
    }
    const auto distance = [](const HandPose& pose) {
        return std::abs(pose.slide) / 0.2f + std::abs(pose.degrees) / 20 + (pose.mirrored ? 3.0f : 0.0f) +
               (pose.overturned ? 6.0f : 0.0f);
    };
    std::ranges::stable_sort(poses, {}, distance);
    return poses;
}

}  // namespace

void TutorialHand::SetData(TutorialHandOriendtation orient) {
    Top->SetActive(orient == TutorialHandOriendtation::Top);
    Bottom->SetActive(orient == TutorialHandOriendtation::Bottom);
    Center->SetActive(orient == TutorialHandOriendtation::Center);
}

Image* TutorialHand::ActiveImage() const {
    for (const Ref<GameObject>& picture : {Top, Bottom, Center}) {
        if (picture->ActiveSelf()) return picture->FindInChildren<Image>();
    }
    return nullptr;
}

void TutorialHand::MoveOffTexts(const GameObject& root, const RectTransform& target) {
    if (!Covers(QuadsOf(*this), TextsAround(root, target.GetObject(), 0))) return;
    const std::vector<Rect> texts = TextsAround(root, target.GetObject(), kTextClearance);

    GameObject& object = GetObject();
    const Vec2 point = object.Position();
    const Vec2 scale = object.localScale;
    const float rotation = object.localRotation;
    const float width = glm::distance(target.WorldPoint(Anchor::kLeft), target.WorldPoint(Anchor::kRight));
    // A point on one edge has its match on the other, which a hand turned upside down reaches.
    const Vec2 centre = target.WorldPoint(Anchor::kCentre);
    const Vec2 opposite = centre + (centre - point);
    for (const HandPose& pose : OtherPoses()) {
        object.localScale = {pose.mirrored ? -scale.x : scale.x, scale.y};
        object.localRotation =
            (pose.mirrored ? -rotation : rotation) + pose.degrees + (pose.overturned ? 180.0f : 0.0f);
        object.SetPosition((pose.overturned ? opposite : point) + Vec2{pose.slide * width, 0});
        const std::vector<Quad> quads = QuadsOf(*this);
        if (IsOnScreen(quads) && !Covers(quads, texts)) return;
    }
    object.localScale = scale;
    object.localRotation = rotation;
    object.SetPosition(point);
}

void TutorialHand::Awake() {
    for (Image* image : GetObject().FindAllInChildren<Image>(Inactive::Include)) image->raycastTarget = false;
}
