#pragma once

namespace rebloom {

class World;

/// Pays at once what cleared pieces, reward bursts and tokens are still carrying. Called before a
/// level is saved for leaving, since its record already counts their sources as spent.
void SettleRewardsInTheAir(World& world);

}  // namespace rebloom
