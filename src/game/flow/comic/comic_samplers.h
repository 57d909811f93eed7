#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace rebloom {

class Comic;
class ComicFrame;

/// What a sampler last showed, so that it shows its target again only once it is edited.
template <class Target>
struct SampledMoment {
    Ref<Target> target;
    std::optional<float> moment;

    /// Whether the sampler is to show `newTarget` at `newMoment` now. A sampler that is off or
    /// has no target shows nothing, and forgets what it showed.
    bool IsEdited(bool isEnabled, const Ref<Target>& newTarget, float newMoment) {
        if (!isEnabled || !newTarget) {
            *this = {};
            return false;
        }
        if (target == newTarget && moment == newMoment) {
            return false;
        }
        *this = {newTarget, newMoment};
        return true;
    }
};

/// An aid for authoring: shows its comic at a second of the timeline, whenever it is edited while
/// it is enabled.
class ComicSampler : public Component {
public:
    Ref<Comic> comic;
    bool isEnabled = false;
    float time = 0.0f;

    FIELDS(comic, isEnabled, time)

private:
    void Update() override;

    SampledMoment<Comic> sampled;
};

/// An aid for authoring: shows its frame at a share of its length, whenever it is edited while it
/// is enabled.
class ComicFrameSampler : public Component {
public:
    Ref<ComicFrame> frame;
    bool isEnabled = false;
    float progress = 0.0f;

    FIELDS(frame, isEnabled, progress)

private:
    void Update() override;

    SampledMoment<ComicFrame> sampled;
};

}  // namespace rebloom
