#include "game/ui/guidance/interface_obstacles.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"

namespace rebloom {

REGISTER_COMPONENT(OffScreenIndicatorObstacle);

namespace {

/// On the screen, around an obstacle and all of it that is drawn, such as a badge that hangs out.
/// None once it has slid off the screen, as all of it has.
std::optional<Rect> DrawnBox(const RectTransform& box, const auto& parts, const Rect& screen) {
    Rect pixels = box.ScreenRect();
    if (pixels.Intersection(screen).IsEmpty()) {
        return std::nullopt;
    }
    for (const auto& [graphic, partBox] : parts) {
        if (graphic->Object().IsActive() && graphic->IsEnabled()) {
            const Rect drawn = partBox->ScreenRect();
            pixels = {glm::min(pixels.min, drawn.min), glm::max(pixels.max, drawn.max)};
        }
    }
    return pixels;
}

}  // namespace

void InterfaceObstacles::Collect(const SceneObject& root) {
    for (const auto* obstacle : root.FindAll<OffScreenIndicatorObstacle>(Search::IncludeInactive)) {
        Obstacle& added = obstacles.emplace_back(Obstacle{.box = obstacle->Box()});
        for (Graphic* part : obstacle->Object().FindAll<Graphic>(Search::IncludeInactive)) {
            added.parts.push_back({*part, part->Box()});
        }
    }
}

bool InterfaceObstacles::Covers(const Rect& pixels, int64_t frame, Vec2 screenSize) const {
    // Every label over the world asks each frame, late: the obstacles have slid by then, and take
    // their next layout only after the late updates.
    if (frame != frameOfPixels) {
        frameOfPixels = frame;
        pixelsInFrame.clear();
        const Rect screen{Vec2(0.0f), screenSize};
        for (const auto& [box, parts] : obstacles) {
            if (box->Object().IsActive()) {
                if (const std::optional<Rect> drawn = DrawnBox(*box, parts, screen)) {
                    pixelsInFrame.push_back(*drawn);
                }
            }
        }
    }
    return std::ranges::any_of(
        pixelsInFrame, [&](const Rect& box) { return !box.Intersection(pixels).IsEmpty(); });
}

}  // namespace rebloom
