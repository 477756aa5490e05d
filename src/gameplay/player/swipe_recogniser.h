#pragma once

#include <deque>
#include <optional>

#include "engine/core/math.h"

/// Where a finger was in one frame.
struct FrameDragData {
    /// Screen pixels.
    Vec2 ScreenPos;
    /// Game time in seconds.
    float Time = 0;
};

/// Turns the track of one finger into swipes.
class SwipeRecogniser {
public:
    /// Scaled pixels per second.
    float MinSwipeSpeed = 100;
    /// Scaled pixels.
    float MinSwipeDistance = 100;
    /// The number of frames over which the direction of a drag is measured.
    int dragQueueSize = 10;

    /// Takes the finger's next frame, and gives a direction in every frame in which the drag is a swipe.
    /// `scalingFactor` turns screen pixels into scaled ones.
    std::optional<Cell> Track(FrameDragData frame, float scalingFactor);
    /// Takes the frame in which the finger lifts, and forgets the finger. A drag that has not been a swipe
    /// yet is judged as a whole, since a flick of the mouse can be over before the queue has filled.
    std::optional<Cell> Lift(FrameDragData frame, float scalingFactor);
    /// Forgets the finger.
    void Release();

private:
    bool CheckSpeedAndDistance(FrameDragData from, FrameDragData to, float scalingFactor) const;

    /// Oldest first.
    std::deque<FrameDragData> framesQueue_;
    Cell currDragDir_{0, 0};
    std::optional<FrameDragData> firstFrameOfCurrDir_;
    std::optional<FrameDragData> touchDown_;
    bool hasSwiped_ = false;
};
