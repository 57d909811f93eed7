/*
 * Sends each request for an effect to the pool with the matching id. Init has to come first, as it
 * collects the pools from the objects and fills them; before that, FindPool finds nothing and Play
 * does nothing.
 */
#include "game/ui/effects/effects.h"

namespace rebloom {

REGISTER_COMPONENT(Effects);

void Effects::Init(Game&) {
    LogInfo("Effects.Init()");
    particleSystemsPools = Object().Collect<ParticleSystemsPool>();
    for (const Ref<ParticleSystemsPool>& pool : particleSystemsPools) {
        pool->Prewarm(pool->prewarmCount);
    }
}

void Effects::Play(int poolId, Vec3 position, Vec3 scale) {
    if (ParticleSystemsPool* pool = FindPool(poolId)) {
        pool->Play(position, scale);
    }
}

void Effects::Play(int poolId, Vec3 position) {
    if (ParticleSystemsPool* pool = FindPool(poolId)) {
        pool->Play(position);
    }
}

ParticleSystemsPool* Effects::FindPool(int poolId) const {
    // If two pools share an id, the first one collected is used.
    const auto found = std::ranges::find(particleSystemsPools, poolId, &ParticleSystemsPool::id);
    return found == particleSystemsPools.end() ? nullptr : found->Get();
}

}  // namespace rebloom
