#pragma once

#include "game/flow/comic/comic.h"
#include "game/flow/comic/comic_frame.h"

namespace rebloom {

/// Shows a comic at a second of its timeline.
struct ComicPose {
    Comic& comic;
    float time;

    void Sample() const { time < comic.GetComicLength() ? comic.Sample(time) : comic.ResetComic(); }
};

/// Shows one frame at a share of its length.
struct ComicFramePose {
    ComicFrame& frame;
    float progress;

    void Sample() const { frame.SampleWithNormalizedTime(progress); }
};

}  // namespace rebloom
