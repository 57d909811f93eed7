/*
 * Makes its copies of an effect ahead of time in Prewarm, so that Play has only to place one and
 * start it. Nothing here switches a copy off again, so Play depends on the effect doing that
 * itself.
 */
#include "game/ui/effects/particle_systems_pool.h"

namespace rebloom {

REGISTER_COMPONENT(ParticleSystemsPool);

void ParticleSystemsPool::Prewarm(int count) {
    for (const Ref<ParticleSystem>& effect : pool) {
        effect->Object().Destroy();
    }
    pool.clear();
    for (int i = 0; i < count; ++i) {
        pool.emplace_back(GetScene().Instantiate(effectPrefab, &Object()));
    }
}

void ParticleSystemsPool::Play(Vec3 position, Vec3 scale) {
    const auto free = std::ranges::find_if(
        pool, [](const auto& effect) { return !effect->Object().IsActiveSelf(); });
    if (free == pool.end()) {
        return;
    }
    ParticleSystem& effect = **free;
    // Place and scale are set while the copy is still switched off, so it does not appear for a
    // moment where it last played.
    effect.Object().SetPosition(position);
    effect.Object().SetLocalScale(scale);
    effect.Object().SetActive(true);
    effect.Play();
}

int ParticleSystemsPool::GetFirstFreeIndex() const {
    const auto free = std::ranges::find_if_not(pool, &ParticleSystem::IsAlive);
    return free == pool.end() ? -1 : static_cast<int>(free - pool.begin());
}

void ParticleSystemsPool::DebugIsAlive() const {
    for (size_t i = 0; i < pool.size(); ++i) {
        LogInfo("{}: {}", i, pool[i]->IsAlive());
    }
}

void ParticleSystemsPool::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(effectPrefab), "effectPrefab", "is missing");
}

}  // namespace rebloom
