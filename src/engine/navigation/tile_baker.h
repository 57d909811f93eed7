#pragma once

#include "engine/navigation/nav_tiles.h"

namespace rebloom {

/// Turns the sources that touch one tile into its walkable polygons, in the form `NavMesh` reads;
/// empty when nothing there can be walked on. Any thread may call it.
std::vector<unsigned char> BakeTile(TileCoord coord, std::span<const NavSource> sources,
                                    const NavSettings& settings);

}  // namespace rebloom
