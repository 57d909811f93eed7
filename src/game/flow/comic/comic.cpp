/*
 * Plays a comic by sampling its frames at a common time, each frame starting where the one before
 * it ends. Skipping is a flag on the shared Comics, which play and linger check after every frame
 * they wait. The flag stays set until ResetSkip, so a later play would stop after one frame.
 */
#include "game/flow/comic/comic.h"

#include "engine/scene/calls.h"
#include "game/core/game.h"
#include "game/flow/comic/comic_frame.h"
#include "game/ui/menus/comics_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {

REGISTER_COMPONENT(Comics);
REGISTER_COMPONENT(Comic);
REGISTER_OPERATION(Comic, ResetComic);

void Comics::Init(Game& owner) {
    LogInfo("Comics.Init()");
    game = owner;
}

void Comic::Init(Comics& owner) {
    comics = owner;
    skipButton->Init(*owner.game->ui->comicsView, this, &Comic::OnSkipButtonClicked);
}

void Comic::DeInit() {
    skipButton->RemoveEntity();
}

float Comic::GetComicLength() const {
    float length = 0.0f;
    for (const Ref<ComicFrame>& frame : frames) {
        length += frame->GetLength();
    }
    return length;
}

float Comic::GetFrameTimeOnTimeline(int frameIndex, float time) const {
    // With frames of 2 and 3 seconds and time 4, frame 1 gets 4 - 2 = 2, while frame 0 is clamped
    // to its full 2. Frames still to come are clamped to 0.
    for (int i = 0; i < frameIndex; ++i) {
        time -= frames[i]->GetLength();
    }
    return std::clamp(time, 0.0f, frames[frameIndex]->GetLength());
}

void Comic::Sample(float time) {
    for (int i = 0; i < std::ssize(frames); ++i) {
        frames[i]->SampleWithTime(GetFrameTimeOnTimeline(i, time));
    }
}

void Comic::ResetComic() {
    for (const Ref<ComicFrame>& frame : frames) {
        frame->ResetFrame();
    }
}

Routine Comic::play() {
    const float length = GetComicLength();
    for (float elapsed = 0.0f; elapsed < length; elapsed += GetTime().delta) {
        Sample(elapsed);
        co_await Frames(1);
        if (comics->skip) {
            // A skip leaves the picture as last sampled, without the final sample below.
            co_return;
        }
    }
    // The loop ends once elapsed reaches the length, so the exact end is sampled here.
    Sample(length);
}

Routine Comic::linger() {
    for (float elapsed = 0.0f; elapsed < delayBeforeFadeOut; elapsed += GetTime().delta) {
        co_await Frames(1);
        if (comics->skip) {
            co_return;
        }
    }
}

void Comic::OnSkipButtonClicked() {
    skipButton->mover->Hide();
    comics->Skip();
}

}  // namespace rebloom
