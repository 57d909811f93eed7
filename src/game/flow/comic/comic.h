#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Button;
class Comic;
class ComicFrame;
class Game;

/// Holds the story comic, and the player's wish to skip it.
class Comics : public Component {
public:
    Template<Comic> initialComicPrefab;

    FIELDS(initialComicPrefab)

    Ref<Game> game;
    bool skip = false;

    void Init(Game& owner);
    void Skip() { skip = true; }
    void ResetSkip() { skip = false; }
};

/// Frames that follow each other on one timeline.
class Comic : public Component {
public:
    std::vector<Ref<ComicFrame>> frames;
    Ref<Button> skipButton;
    float fadeInDuration = 1.0f;
    float fadeOutDuration = 1.0f;
    float delayBeforeFadeOut = 5.0f;

    FIELDS(frames, skipButton, fadeInDuration, fadeOutDuration, delayBeforeFadeOut)

    void Init(Comics& owner);
    void DeInit();

    float GetComicLength() const;
    /// How far that frame has come when the comic is at `time`.
    float GetFrameTimeOnTimeline(int frameIndex, float time) const;
    void Sample(float time);
    /// Shows every frame complete.
    void ResetComic();

    /// Runs through the timeline, unless it is skipped on the way.
    Routine play();
    /// Leaves the last picture to be read, unless it is skipped meanwhile.
    Routine linger();

private:
    void OnSkipButtonClicked();

    Ref<Comics> comics;
};

}  // namespace rebloom
