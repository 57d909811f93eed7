// Aids for drawing a comic, or one frame of it, at a chosen moment while it is being authored.

#include "game/flow/comic/comic.h"
#include "game/flow/comic/comic_frame.h"

namespace rebloom {
namespace {

class ComicSampler : public Component {
public:
    Ref<Comic> comic;
    float time = 0.0f;

    FIELDS(comic, time)

private:
    void Update() override {
        if (comic) {
            comic->Sample(time);
        }
    }
};

class ComicFrameSampler : public Component {
public:
    Ref<ComicFrame> frame;
    float progress = 0.0f;

    FIELDS(frame, progress)

private:
    void Update() override {
        if (frame) {
            frame->SampleWithNormalizedTime(progress);
        }
    }
};

}  // namespace

REGISTER_COMPONENT(ComicSampler);
REGISTER_COMPONENT(ComicFrameSampler);

}  // namespace rebloom
