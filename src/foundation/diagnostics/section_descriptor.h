#pragma once

#include <string>

#include "engine/core/json.h"

/// The statistics of all profiling sections of one name.
struct SectionDescriptor {
    std::string name;
    int samples = 0;
    int outer_frames = 0;
    int total_outer_dur_ms = 0;
    /// Whether the latest sample ran on the main thread.
    bool is_main_thread = false;
    /// Whether any sample spanned more than one frame.
    bool is_multi_frame = false;
    int longest_inner_frame_ms = 0;
    int inner_frames = 0;
    int total_inner_dur_ms = 0;
    int InnerFramesWithFpsBelow50 = 0;
    int InnerFramesWithFpsBelow40 = 0;
    int InnerFramesWithFpsBelow30 = 0;
    int InnerFramesWithFpsBelow20 = 0;
    int InnerFramesWithFpsBelow10 = 0;

    /// Milliseconds per frame, rounded; 0 without frames.
    int avg_inner_frame_dur() const;
    int avg_outer_frame_dur() const;

    /// The share of inner frames, 0 to 1, that ran below that rate.
    float inner_fps_below_10() const { return InnerShare(InnerFramesWithFpsBelow10); }
    float inner_fps_below_20() const { return InnerShare(InnerFramesWithFpsBelow20); }
    float inner_fps_below_30() const { return InnerShare(InnerFramesWithFpsBelow30); }
    float inner_fps_below_40() const { return InnerShare(InnerFramesWithFpsBelow40); }
    float inner_fps_below_50() const { return InnerShare(InnerFramesWithFpsBelow50); }

    /// The rich-text line of the list of sections.
    std::string SectionLine() const;
    /// The rich-text line of the list of multi-frame spans.
    std::string SpanLine() const;

private:
    float InnerShare(int frames) const;
};

/// The figures under their lower-case names, with the shares in place of the counts of slow frames.
void to_json(Json& json, const SectionDescriptor& section);
