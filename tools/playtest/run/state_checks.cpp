/*
 * Reads a game's state in two ways: as one hash, by which two runs can be compared, and in search
 * of an object whose placement is no longer finite. The hash depends on the order in which values
 * are added as well as on the values.
 */
#include "tools/playtest/run/state_checks.h"

#include <span>

#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/character.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {
namespace {

/// FNV-1a.
struct Hasher {
    uint64_t hash = 0xcbf29ce484222325;

    void Add(auto value) {
        // Takes the raw bytes, so 0.0f and -0.0f give different hashes, and a type with padding
        // would bring in stray bytes.
        for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
            hash = (hash ^ std::to_integer<uint64_t>(byte)) * 0x100000001b3;
        }
    }
};

}  // namespace

uint64_t StateHash(const Game& game) {
    Hasher hasher;
    for (const Character* character : game.GetScene().Root().FindAll<Character>()) {
        hasher.Add(character->Position());
    }
    for (const CollectableResource* resource : game.collectableResources->collectableResources) {
        hasher.Add(resource->Value());
    }
    hasher.Add(game.saves->cachedCity);
    if (const Location* location = game.locations->loadedLocation.Get()) {
        hasher.Add(game.levels->current->id);
        for (const Ref<Ruins>& site : location->ruins) {
            hasher.Add(site->GetProgress());
        }
    }
    return hasher.hash;
}

const SceneObject* FindLostObject(const Scene& scene) {
    const SceneObject* lost = nullptr;
    scene.Root().ForEachObject(Search::ActiveOnly, [&](const SceneObject& object) {
        // A NaN or an infinity in rotation, scale or position carries through into the sum, so one
        // test covers all three.
        const Vec3 turned = object.LocalRotation() * object.LocalScale();
        if (!lost && !IsFinite(object.LocalPosition() + turned)) {
            lost = &object;
        }
    });
    return lost;
}

}  // namespace rebloom
