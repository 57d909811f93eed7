#pragma once

namespace rebloom {

class Game;

/// True while the player is held up by the upgrades view or by a segment that is opening. No
/// approach, swing, chop, construction start or perk clock goes on meanwhile.
bool IsWorkPaused(const Game& game);

}  // namespace rebloom
