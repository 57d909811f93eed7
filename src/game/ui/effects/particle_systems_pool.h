#pragma once

#include "engine/particles/particle_system.h"

namespace rebloom {

/// A fixed number of copies of one effect. It never grows: an effect that finds none free is
/// dropped.
class ParticleSystemsPool : public Component {
public:
    int id = 0;
    /// For `Play` it must start switched off, and switch itself off at its end.
    Template<ParticleSystem> effectPrefab;
    int prewarmCount = 10;
    Vec3 defaultScale{1.0f};

    FIELDS(id, effectPrefab, prewarmCount, defaultScale)

    std::vector<Ref<ParticleSystem>> pool;

    /// Replaces the copies by `count` new ones.
    void Prewarm(int count);
    /// Plays the first copy that is switched off.
    void Play(Vec3 position, Vec3 scale);
    void Play(Vec3 position) { Play(position, defaultScale); }
    /// The first copy that is not alive, or -1: for effects that their user starts and stops.
    int GetFirstFreeIndex() const;
    void DebugIsAlive() const;

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
