#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace rebloom {

class Content;
class SceneObject;

/// A line through points of the world.
struct Stroke {
    std::vector<Vec3> points;
    const char* color;
};

inline constexpr const char* gizmoKinds = "outlines, radii, zones, paths, grids, neighbours or all";

/// The lines that show what a template's components do out of sight. `kinds` are joined by commas;
/// an unknown one gives nothing.
std::optional<std::vector<Stroke>> TraceGizmos(const SceneObject& root, std::string_view kinds,
                                               Content& content);

/// The text of a template that draws the strokes.
std::string GizmoTemplate(const std::vector<Stroke>& strokes, float thickness);

}  // namespace rebloom
