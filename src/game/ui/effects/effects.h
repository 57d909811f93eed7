#pragma once

#include "game/ui/effects/particle_systems_pool.h"

namespace rebloom {

class Game;

/// Plays one-shot particle effects from the pools below it.
class Effects : public Component {
public:
    static constexpr int constructionPoolId = 2;
    static constexpr int treeHitPoolId = 3;

    Ref<ParticleSystemsPool> healingPool;

    FIELDS(healingPool)

    void Init(Game& game);
    /// An id that no pool has does nothing.
    void Play(int poolId, Vec3 position, Vec3 scale);
    /// At the pool's default scale.
    void Play(int poolId, Vec3 position);

private:
    ParticleSystemsPool* FindPool(int poolId) const;

    std::vector<Ref<ParticleSystemsPool>> particleSystemsPools;
};

}  // namespace rebloom
