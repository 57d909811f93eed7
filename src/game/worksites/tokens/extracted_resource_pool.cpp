/*
 * Lends out tokens and makes more when none is free. There is no separate free list: `isFree` on
 * the token decides, and `Get` does not clear it. A caller must start a flight before it calls
 * `Get` again, or it receives the same token.
 */
#include "game/worksites/tokens/extracted_resource_pool.h"

#include "engine/ecs/world.h"
#include "game/core/game.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/worksites/tokens/extracted_resource.h"

namespace rebloom {

REGISTER_COMPONENT(ExtractedResourcePool);

void ExtractedResourcePool::Init(Game& owner) {
    game = owner;
    Prewarm(prewarmOnInit);
}

void ExtractedResourcePool::Prewarm(int count) {
    // The cap holds for one call, not for the pool's size.
    for (int i = 0; i < std::min(count, maxPrewarmCount); ++i) {
        CreateToken();
    }
}

ExtractedResource& ExtractedResourcePool::Get() {
    const auto free = std::ranges::find_if(pool, &ExtractedResource::isFree);
    if (free != pool.end()) {
        return **free;
    }
    LogInfo("Pool Expanded: {}", Object().name);
    return CreateToken();
}

void ExtractedResourcePool::Clear() {
    for (const Ref<ExtractedResource>& token : pool) {
        // The entity refers to the token, so it has to go along with the object.
        game->GetWorld().Delete(token->entityId);
        token->Object().Destroy();
    }
    pool.clear();
}

ExtractedResource& ExtractedResourcePool::CreateToken() {
    ExtractedResource& token = GetScene().Instantiate(prefab, &Object());
    token.Init(*this);
    // Needs the pool and entity from `Init`; it leaves the new token inactive and free.
    token.Release();
    pool.push_back(token);
    return token;
}

}  // namespace rebloom
