/*
 * Checks that a city can be played through, by walking the neighbour links outward from the
 * initial regions. The resulting order doubles as the set of reachable regions, and any active
 * region outside it is reported. Inactive regions are left out on both sides.
 */
#include "game/flow/city/city_check.h"

#include "engine/content/findings.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_region.h"

namespace rebloom {

std::vector<const CityRegion*> RegionsInPlayOrder(const City& city) {
    const std::vector<CityRegion*> regions = city.Object().FindAll<CityRegion>();
    std::vector<const CityRegion*> open;
    std::ranges::copy_if(regions, std::back_inserter(open), &CityRegion::initialRegion);
    // The list grows while it is walked, hence the index: push_back may invalidate iterators.
    for (size_t played = 0; played < open.size(); ++played) {
        for (const Ref<CityRegion>& next : open[played]->nearestRegions) {
            // A new region of this city counts 1 against 0 and is added. One already open gives 1
            // against 1, and one from elsewhere 0 against 0.
            if (std::ranges::count(regions, next.Get()) > std::ranges::count(open, next.Get())) {
                open.push_back(next.Get());
            }
        }
    }
    return open;
}

void CheckPlayable(const City& city, Findings& findings) {
    const std::vector<const CityRegion*> open = RegionsInPlayOrder(city);
    if (open.empty()) {
        findings.In(city).Report("has no initialRegion");
    }
    for (const CityRegion* region : city.Object().FindAll<CityRegion>()) {
        Problems problems = findings.In(*region);
        RequireSet(*region, {"level", "nearestRegions"}, problems);
        // Without an initial region nothing is reachable, and the single report above stands in
        // for one per region.
        if (!open.empty() && std::ranges::count(open, region) == 0) {
            problems.Report("can never open: no chain of nearestRegions leads to it");
        }
    }
}

}  // namespace rebloom
