/*
 * Judges a finger's drag frame by frame, by its current direction and by the distance and speed
 * covered since that direction began. Track takes the frames in order and builds up the state,
 * Lift makes the last decision, and Release empties the state for the next touch.
 */
#include "gameplay/player/swipe_recogniser.h"

#include <cmath>
#include <iterator>

namespace {

Cell GetDragDirection(Vec2 drag) {
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? Direction::kRight : Direction::kLeft;
    return drag.y > 0 ? Direction::kUp : Direction::kDown;
}

}  // namespace

std::optional<Cell> SwipeRecogniser::Track(FrameDragData frame, float scalingFactor) {
    if (!touchDown_) touchDown_ = frame;
    framesQueue_.push_back(frame);
    std::optional<FrameDragData> old;
    // With a dragQueueSize of 10, the eleventh frame pushes out the first, and the direction is
    // measured between those two; before that there is no answer.
    for (; std::ssize(framesQueue_) > dragQueueSize; framesQueue_.pop_front()) old = framesQueue_.front();
    if (!old) return {};

    const Cell dir = GetDragDirection(frame.ScreenPos - old->ScreenPos);
    if (!firstFrameOfCurrDir_ || dir != currDragDir_) {
        currDragDir_ = dir;
        firstFrameOfCurrDir_ = frame;
        return {};
    }
    if (!CheckSpeedAndDistance(*firstFrameOfCurrDir_, frame, scalingFactor)) return {};
    hasSwiped_ = true;
    return currDragDir_;
}

std::optional<Cell> SwipeRecogniser::Lift(FrameDragData frame, float scalingFactor) {
    std::optional<Cell> dir = Track(frame, scalingFactor);
    if (!hasSwiped_ && CheckSpeedAndDistance(*touchDown_, frame, scalingFactor)) {
        dir = GetDragDirection(frame.ScreenPos - touchDown_->ScreenPos);
    }
    Release();
    return dir;
}

void SwipeRecogniser::Release() {
    framesQueue_.clear();
    firstFrameOfCurrDir_.reset();
    touchDown_.reset();
    hasSwiped_ = false;
}

bool SwipeRecogniser::CheckSpeedAndDistance(FrameDragData from, FrameDragData to, float scalingFactor) const {
    const float distance = glm::distance(from.ScreenPos, to.ScreenPos) * scalingFactor;
    // Multiplying avoids a division when no time has passed. With both minimums at 100, a drag of
    // 150 scaled pixels in 2 seconds fails, as 200 are needed.
    return distance >= MinSwipeDistance && distance >= MinSwipeSpeed * (to.Time - from.Time);
}
