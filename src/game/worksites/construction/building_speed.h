#pragma once

namespace rebloom {

class BuildingSpeedUpgrade;
class Game;

/// The upgrade level that sets the pace of construction right now.
const BuildingSpeedUpgrade& CurrentBuildingSpeed(const Game& game);

}  // namespace rebloom
