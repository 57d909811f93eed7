#pragma once

namespace rebloom {

class CollectableResource;
class Game;

/// Money, gems and skipits each have a jingle for being received; other kinds have none.
void PlayRewardSound(const Game& game, const CollectableResource& resource);

}  // namespace rebloom
