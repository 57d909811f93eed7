#pragma once

#include <vector>

namespace rebloom {

class City;
class CityRegion;
class Findings;

/// The regions of a city's template in the order in which they open; not those that never do.
std::vector<const CityRegion*> RegionsInPlayOrder(const City& city);

/// What a city's template needs before it can be completed, and which a base template may lack.
void CheckPlayable(const City& city, Findings& findings);

}  // namespace rebloom
