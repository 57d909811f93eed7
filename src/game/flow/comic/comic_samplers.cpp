/*
 * On each update, the two samplers compare their fields with what they last showed, and pose their
 * comic or frame again only after an edit.
 */
#include "game/flow/comic/comic_samplers.h"

#include "game/flow/comic/comic.h"
#include "game/flow/comic/comic_frame.h"

namespace rebloom {

REGISTER_COMPONENT(ComicSampler);
REGISTER_COMPONENT(ComicFrameSampler);

void ComicSampler::Update() {
    if (sampled.IsEdited(isEnabled, comic, time)) {
        comic->Sample(time);
    }
}

void ComicFrameSampler::Update() {
    if (sampled.IsEdited(isEnabled, frame, progress)) {
        frame->SampleWithNormalizedTime(progress);
    }
}

}  // namespace rebloom
