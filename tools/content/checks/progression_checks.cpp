/*
 * Checks that the campaign can be played to its end. Walkthrough goes through the cities in order,
 * adds up the experience on offer, and reports segments whose required level lies out of reach.
 * Beside it, levels are checked for being listed and used by one region only, and arrow groups for
 * having ids of their own. CheckProgression makes sure that the lists exist before the walk, which
 * uses them unchecked.
 */
#include "game/core/city_assets.h"
#include "game/core/experience/experience_level.h"
#include "game/core/experience/game_experience.h"
#include "game/core/level.h"
#include "game/core/levels.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_check.h"
#include "game/flow/city/city_region.h"
#include "game/flow/location/location.h"
#include "game/flow/segments/location_segment.h"
#include "game/ui/guidance/tutorial_arrow_group.h"
#include "game/worksites/ruins/ruins.h"
#include "tools/content/checks/campaign.h"

namespace rebloom {
namespace {

/// Plays the campaign on paper, earning all the experience that is within reach.
class Walkthrough {
public:
    // Keeps references only, so the campaign, the experience and the findings must outlive the
    // walkthrough.
    Walkthrough(const Campaign& campaign, const GameExperience& experience, Findings& findings)
        : settings(campaign.settings), experience(experience), findings(findings) {}

    // Cities don't build on each other's totals: each call starts afresh, and earlier cities enter
    // only through their number.
    void PlayCity(const City& city, int completedCities) {
        // Every completed city counts as much as the current one.
        int64_t points = experience.additionalPoints;
        // With two completed cities and levels worth 30 and 50 here, the city starts with 160
        // points on top of the additional ones.
        for (const Level* level : city.RegionLevels()) {
            points += completedCities * WorthOf(*level);
        }
        for (const CityRegion* region : RegionsInPlayOrder(city)) {
            if (region->level && region->level->locationPrefab.Get()) {
                PlayLevel(region->level->locationPrefab->Object(), points);
                // Added after the level is played, so a level can't count on its own worth at the
                // start. It is added even if segments stayed locked, so the walk goes on past a
                // blocked level.
                points += WorthOf(*region->level);
            }
        }
    }

private:
    void PlayLevel(const SceneObject& location, int64_t startPoints) {
        std::vector<LocationSegment*> locked = location.FindAll<LocationSegment>();
        int64_t points = 0;
        // Captures points by reference, so each pass of the loop below compares with the newest
        // total.
        const auto opens = [&](const LocationSegment* segment) {
            return PointsToReach(segment->requiredLevel) <= points;
        };
        // Opening a segment frees its ruins, whose worth may open the next. Say 10 points at the
        // start and 5 in the open: 15 opens a segment that takes 12, and its ruins, worth 10,
        // raise the total to 25, enough for one that takes 20. The loop ends with the first pass
        // that opens nothing, so it runs at most once more than there are segments.
        do {
            points = startPoints + WorthOutside(locked, location);
        } while (std::erase_if(locked, opens) > 0);

        for (const LocationSegment* segment : locked) {
            findings.In(*segment).Report(
                "requiredLevel",
                fmt::format("can't be reached: it takes {} points, and only {} lie before it",
                            PointsToReach(segment->requiredLevel), points));
        }
    }

    // Adds up the costs of the levels listed before the wanted one. With costs of 10, 20 and 30,
    // the first level takes 0 points and the third takes 30. If no level is wanted, the first
    // entry already returns 0, and an empty entry ends the count early.
    int64_t PointsToReach(const ExperienceLevel* wanted) const {
        int64_t points = 0;
        for (const ExperienceLevel* level : experience.levels->list) {
            if (!wanted || !level || level == wanted) {
                return points;
            }
            points += settings.GetInt(level->requiredExperiencePointsKey, 1);
        }
        // The wanted level isn't in the list, so no real total will do and the segment is
        // reported.
        return std::numeric_limits<int64_t>::max();
    }

    int64_t WorthOutside(const std::vector<LocationSegment*>& locked,
                         const SceneObject& location) const {
        int64_t points = 0;
        for (const Ruins* ruins : location.FindAll<Ruins>()) {
            // Ruins in no segment have a null one, which is never among the locked, so they count
            // from the start.
            const bool isOpen = std::ranges::count(locked, SegmentOf(*ruins, location)) == 0;
            points += isOpen ? WorthOf(*ruins) : 0;
        }
        return points;
    }

    // Where segments overlap, the first one found decides.
    static const LocationSegment* SegmentOf(const Ruins& ruins, const SceneObject& location) {
        const auto isWhole = [](const TransformTriangle& t) { return t.a && t.b && t.c; };
        for (const LocationSegment* segment : location.FindAll<LocationSegment>()) {
            // Corners may be unset after a faulty load, so such a segment is passed over before
            // its geometry is used. Ruins inside it then count as open, unless another segment
            // holds them.
            if (std::ranges::all_of(segment->borderPoints_triangles, isWhole) &&
                segment->IsPointInsideTriangles(ruins.Position())) {
                return segment;
            }
        }
        return nullptr;
    }

    int64_t WorthOf(const Ruins& ruins) const {
        return settings.GetInt(ruins.buildingRewardExperienceKey, 1);
    }

    int64_t WorthOf(const Level& level) const {
        // A level without a location is worth nothing, which lets PlayCity add up all region
        // levels without asking.
        return level.locationPrefab.Get() ? level.ExperienceWorth(settings) : 0;
    }

    const CSVConfig& settings;
    const GameExperience& experience;
    Findings& findings;
};

/// A level's saves and settings hold only if it is listed, and stands for one region.
void CheckRegionLevels(const City& city, const assets::Levels& levels,
                       std::set<const Level*>& taken, Findings& findings) {
    for (const CityRegion* region : city.Object().FindAll<CityRegion>()) {
        if (region->level) {
            Problems problems = findings.In(*region);
            problems.Require(std::ranges::count(levels.list, region->level) > 0, "level",
                             fmt::format("is not listed in {}", levels.Name()));
            // The caller passes the same set for every city, so a level shared between two cities
            // is caught as well, at the second region.
            problems.Require(taken.insert(region->level).second, "level",
                             "is also that of another region");
        }
    }
}

/// All levels store their arrow groups side by side.
void CheckArrowGroups(const Campaign& campaign, Findings& findings) {
    std::map<int, const SceneObject*> owners;
    for (const SceneObject* location : campaign.Locations()) {
        for (const auto* group : location->FindAll<TutorialArrowGroup>(Search::IncludeInactive)) {
            // emplace leaves an existing entry alone, so later groups are all reported against the
            // first owner, including groups within the same location.
            if (const auto [owner, isNew] = owners.emplace(group->groupId, location); !isNew) {
                findings.In(*group).Report("groupId",
                                           fmt::format("{} is taken by a group of {}", owner->first,
                                                       owner->second->source->name));
            }
        }
    }
}

}  // namespace

void CheckProgression(const Campaign& campaign, Findings& findings) {
    // Needs none of the managers, so it comes before the returns below.
    CheckArrowGroups(campaign, findings);
    const auto* cities = campaign.Manager<Cities>();
    const auto* levels = campaign.Manager<Levels>();
    const auto* experience = campaign.Manager<GameExperience>();
    if (!cities || !levels || !experience) {
        return;  // the loader has said so
    }
    RequireSet(*cities, {"cities"}, findings);
    RequireSet(*levels, {"levels"}, findings);
    RequireSet(*experience, {"levels"}, findings);
    if (!cities->cities || !levels->levels || !experience->levels) {
        return;
    }

    Walkthrough walkthrough(campaign, *experience, findings);
    std::set<const Level*> taken;
    // An entry without a map still counts as completed, so each later city is judged by its place
    // in the list. The first city has none before it.
    for (int completed = 0; const assets::City* city : cities->cities->list) {
        if (const City* map = city ? city->cityPrefab.Get() : nullptr) {
            CheckRegionLevels(*map, *levels->levels, taken, findings);
            walkthrough.PlayCity(*map, completed);
        }
        ++completed;
    }
}

}  // namespace rebloom
