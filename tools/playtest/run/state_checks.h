#pragma once

#include <cstdint>

namespace rebloom {

class Game;
class Scene;
class SceneObject;

/// Of every character's position, the wallet and the progress. Equal runs give equal hashes.
uint64_t StateHash(const Game& game);

/// The first active object whose placement holds a NaN or an infinity, or null.
const SceneObject* FindLostObject(const Scene& scene);

}  // namespace rebloom
