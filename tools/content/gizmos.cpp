/*
 * Turns the unseen measures of components, such as borders, radii, paths and grids, into coloured
 * lines, and the lines into a template's text. TraceGizmos picks Tracer methods by the names in a
 * comma-separated list. Those find their components below the root and build shapes from Zone,
 * WireSphere and Loop, which all end in Line, the one place where strokes are added. GizmoTemplate
 * then writes each stroke as a thin tube.
 */
#include "tools/content/gizmos.h"

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "game/authoring/authoring_components.h"
#include "game/core/game_config.h"
#include "game/flow/city/city_region.h"
#include "game/flow/location/quadrant.h"
#include "game/flow/segments/location_borders.h"
#include "game/flow/segments/location_segment.h"
#include "game/squad/characters/character.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/residents/resident.h"
#include "game/ui/guidance/tiled_image_line.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/plots/building_cell_leave_area.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_alert_arrow.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/trees/tree.h"

namespace rebloom {
namespace {

constexpr const char* white = "#ffffff";
constexpr const char* red = "#ff2d2d";
constexpr const char* yellow = "#ffe21f";
constexpr const char* blue = "#1f6bff";
constexpr const char* magenta = "#ff35e1";
constexpr float dotRadius = 0.15f;

// Takes pointers or Refs alike and passes over empty ones, so the result can be shorter than the
// list but keeps its order.
template <class Objects>
std::vector<Vec3> PositionsOf(const Objects& objects) {
    std::vector<Vec3> positions;
    for (const auto& object : objects) {
        if (object) {
            positions.push_back(object->Position());
        }
    }
    return positions;
}

Vec3 CenterOf(const CityRegion& region) {
    return region.center ? region.center->Position() : region.Position();
}

// Gathers the strokes of one root. The methods that TraceGizmos calls take no arguments and return
// nothing, so that one table can hold them all; what they find adds up in strokes. Colours are
// string literals, so the strokes may outlive the tracer.
struct Tracer {
    const SceneObject& root;
    Content& content;
    std::vector<Stroke> strokes{};

    void Outlines() {
        OutlinesOf<Ruins>(white);
        OutlinesOf<BuildingCell>(yellow);
        OutlinesOf<Building>(yellow);
        OutlinesOf<LocationSegment>(magenta);
        OutlinesOf<LocationBorders>(blue);
    }

    void Radii() {
        for (const RuinsPiece* piece : root.FindAll<RuinsPiece>()) {
            WireSphere(piece->Position(), piece->detectionRadius, yellow);
        }
        for (const Tree* tree : root.FindAll<Tree>()) {
            WireSphere(tree->Position(), tree->Radius(), yellow);
        }
        for (const Character* character : root.FindAll<Character>()) {
            WireSphere(character->Position(), character->characterRadius, yellow);
        }
        for (const auto* leader : root.FindAll<CharacterLeaderAbility>()) {
            Formation(*leader);
        }
    }

    void Zones() {
        for (const Ruins* ruins : root.FindAll<Ruins>()) {
            if (ruins->drawZone) {
                Zone(PositionsOf(ruins->borderPoints), ruins->drawZoneAdditionalRadius);
            }
        }
        for (const auto* area : root.FindAll<BuildingCellLeaveArea>()) {
            for (const BuildingCellLeaveArea::LeaveArea& sphere : area->leaveAreas) {
                if (sphere.transform) {
                    WireSphere(sphere.transform->Position(), sphere.radius, blue);
                }
            }
        }
        for (const auto* arrow : root.FindAll<RuinsAlertArrow>()) {
            WireSphere(arrow->Position(), arrow->radius, magenta);
        }
    }

    void Paths() {
        for (const auto* path : root.FindAll<TransformPathVisualizer>()) {
            const std::vector<Vec3> points = PositionsOf(path->Object().Children());
            path->loop ? Loop(points, magenta) : Line(points, magenta);
            for (const Vec3& point : points) {
                // A radius of 0 puts every point of the sphere on its centre, and Line then drops
                // it, so nothing is drawn when spheres are off.
                WireSphere(point, path->drawSpheres ? path->spheresRadius : 0.0f, magenta);
            }
        }
        for (const Building* building : root.FindAll<Building>()) {
            Line(PositionsOf(building->residentsPath), magenta);
        }
        for (const Ruins* ruins : root.FindAll<Ruins>()) {
            for (const Vec3& resident : PositionsOf(ruins->residents)) {
                // One stroke for each resident, all starting at the ruins, rather than a path from
                // resident to resident.
                Line({ruins->Position(), resident}, red);
            }
        }
        for (const auto* line : root.FindAll<TiledImageLine>()) {
            Tiles(*line);
        }
    }

    void Grids() {
        for (const Quadrant* grid : root.FindAll<Quadrant>()) {
            const float side = grid->size * grid->scale;
            // The <= adds the closing edge: size 4 and scale 2 give a side of 8 and lines at 0, 2,
            // 4, 6 and 8 in both directions, starting from the grid's own position as its corner.
            for (int i = 0; i <= grid->size; ++i) {
                const Vec3 column = grid->Position() + axis::right * (i * grid->scale);
                const Vec3 row = grid->Position() + axis::forward * (i * grid->scale);
                Line({column, column + axis::forward * side}, white);
                Line({row, row + axis::right * side}, white);
            }
        }
    }

    void Neighbours() {
        for (const CityRegion* region : root.FindAll<CityRegion>()) {
            for (const Ref<CityRegion>& neighbour : region->nearestRegions) {
                if (neighbour) {
                    // Two regions that name each other give two strokes on the same place.
                    Line({CenterOf(*region), CenterOf(*neighbour)}, red);
                }
            }
        }
    }

    template <class T>
    void OutlinesOf(const char* color) {
        for (const T* owner : root.FindAll<T>()) {
            Loop(PositionsOf(owner->borderPoints), color);
        }
    }

    // Draws a sphere about the corners' mean that holds them all, widened by the extra radius.
    // Corners (0,0,0), (4,0,0), (4,0,4) and (0,0,4) have their mean at (2,0,2) and lie about 2.83
    // from it, so an extra 1 gives a radius of about 3.83.
    void Zone(const std::vector<Vec3>& corners, float additionalRadius) {
        Vec3 mean{0.0f};
        for (const Vec3& corner : corners) {
            mean += corner / static_cast<float>(corners.size());
        }
        float farthest = 0.0f;
        for (const Vec3& corner : corners) {
            farthest = std::max(farthest, Distance(corner, mean));
        }
        WireSphere(mean, farthest + additionalRadius, red);
    }

    void Formation(const CharacterLeaderAbility& leader) {
        WireSphere(leader.Position(), leader.leaderRadius, blue);
        const auto* config = content.LoadAsset<GameConfig>("data/game_config");
        // Without the config or its points, only the leader's own radius is drawn.
        if (config && config->squadFormationPoints) {
            for (const Vec3& point : config->squadFormationPoints->value) {
                // The points are scaled and shifted to the leader, but not turned with it.
                WireSphere(leader.Position() + point * leader.formationScale, dotRadius, white);
            }
        }
    }

    void Tiles(const TiledImageLine& line) {
        constexpr float leastSpacing = 0.1f;
        // A handle, where there is one, wins over the stored position; the same goes for the end.
        const Vec3 start =
            line.startPointHandle ? line.startPointHandle->Position() : line.startPointPosition;
        const Vec3 end =
            line.endPointHandle ? line.endPointHandle->Position() : line.endPointPosition;
        const float length = Distance(start, end);
        // The least spacing keeps the loop moving when the line's own is 0 or negative. Length 1
        // with spacing 0.25 gives dots at t = 0, 0.25, 0.5 and 0.75, none at the end itself. A
        // line of length 0 never enters the loop, so t is not divided by zero.
        for (float along = 0.0f; along < length; along += std::max(line.spacing, leastSpacing)) {
            const float t = along / length;
            WireSphere(Lerp(start, end, t), line.itemScaleOverDistance(t) * dotRadius, yellow);
        }
    }

    // Three circles stand for the sphere: one lies flat, and the two tilts of 90 degrees turn it
    // upright, about the right and the forward axis. Each has 24 points, 15 degrees apart, and
    // Loop closes it.
    void WireSphere(Vec3 center, float radius, const char* color) {
        constexpr int corners = 24;
        for (const Vec3& tilt : {Vec3(0.0f), axis::right * 90.0f, axis::forward * 90.0f}) {
            std::vector<Vec3> circle;
            for (int i = 0; i < corners; ++i) {
                circle.push_back(center +
                                 Euler(tilt) * Yaw(360.0f * i / corners) * axis::forward * radius);
            }
            Loop(std::move(circle), color);
        }
    }

    void Loop(std::vector<Vec3> points, const char* color) {
        if (!points.empty()) {
            // Repeats the first point at the end. A single point becomes two equal ones, which
            // Line drops.
            points.push_back(points.front());
            Line(std::move(points), color);
        }
    }

    void Line(std::vector<Vec3> points, const char* color) {
        // Only neighbours that are equal are merged, so the repeated end of a loop stays. What
        // shrinks to a single point has no length to draw and is left out.
        points.erase(std::unique(points.begin(), points.end()), points.end());
        if (points.size() > 1) {
            strokes.push_back({std::move(points), color});
        }
    }
};

}  // namespace

std::optional<std::vector<Stroke>> TraceGizmos(const SceneObject& root, std::string_view kinds,
                                               Content& content) {
    // The keys are the names that the kinds are matched against, so a new kind needs an entry here
    // and a word in gizmoKinds.
    static const std::map<std::string_view, void (Tracer::*)()> tracers{
        {"outlines", &Tracer::Outlines}, {"radii", &Tracer::Radii},
        {"zones", &Tracer::Zones},       {"paths", &Tracer::Paths},
        {"grids", &Tracer::Grids},       {"neighbours", &Tracer::Neighbours}};
    Tracer tracer{root, content};
    for (const std::string_view kind : Split(kinds, ',')) {
        if (kind != "all" && !tracers.contains(kind)) {
            // Gives up the strokes of earlier kinds too: "radii,other" yields nothing, not the
            // radii alone.
            return std::nullopt;
        }
        for (const auto& [name, trace] : tracers) {
            // With "all" every entry runs, in the map's alphabetical order. Kinds add up, so
            // "radii,all" traces the radii twice.
            if (kind == name || kind == "all") {
                std::invoke(trace, tracer);
            }
        }
    }
    // A member is not moved by a plain return, so without std::move the strokes would be copied.
    return std::move(tracer.strokes);
}

std::string GizmoTemplate(const std::vector<Stroke>& strokes, float thickness) {
    constexpr float lift = 0.15f;  // clears pavements
    Json shapes = Json::Array();
    for (const Stroke& stroke : strokes) {
        shapes.Append(Json::Object({{"tube", Codec<std::vector<Vec3>>::Write(stroke.points, {})},
                                    {"radius", thickness / 2.0f},
                                    {"sides", 4},
                                    {"color", stroke.color}}));
    }
    // Doubled braces come out as single ones; the two {} take the lift and the shapes. The shapes
    // go in as an argument, so fmt leaves their own braces alone.
    return fmt::format(R"({{"position": [0, {}, 0], "components": {{"MeshRenderer": {{
                          "model": {{"shapes": {}}}, "materials": [{{"unlit": true}}]}}}}}})",
                       lift, shapes.Text());
}

}  // namespace rebloom
