#pragma once

/// Where one frame's real time went, in milliseconds.
struct FrameTiming {
    /// The whole frame, the wait included.
    float loopMs = 0;
    /// Sleeping until the frame was due.
    float waitMs = 0;
    float fixedUpdateMs = 0;
    float physicsMs = 0;
    float updateMs = 0;
    float lateUpdateMs = 0;
    float guiMs = 0;
    float renderMs = 0;
    /// Refreshes of the display that the frame's picture waited for: 0 when it waited for none, or when no
    /// picture was shown.
    int syncInterval = 0;
};
