#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/canvases.h"
#include "engine/canvas/rect_transform.h"
#include "engine/window/input.h"
#include "tests/support/yard.h"

namespace rebloom {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {})..({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// A screen canvas with the given children, on a screen where a unit is a pixel.
class Screen : public Yard {
public:
    explicit Screen(std::string_view children) {
        input.Resize({1080.0f, 1920.0f});
        root = &AddFromText(fmt::format(
            R"({{"components": {{"RectTransform": {{}}, "Canvas": {{}}}}, "children": [{}]}})",
            children));
        EXPECT_THAT(engine.GetContent().Errors(), testing::IsEmpty());
        RunFrames();
    }

    template <class T = SceneObject>
    T& Get(std::string_view name) const {
        return *Ref<T>(root->Find(fmt::format(".//{}", name))->As<T>());
    }

    /// Rounded to whole pixels.
    Rect RectOf(std::string_view name) const {
        const Rect rect = Get<RectTransform>(name).ScreenRect();
        return {glm::round(rect.min), glm::round(rect.max)};
    }

    /// Presses at the first point and releases at the last, a frame apart.
    void Stroke(std::initializer_list<Vec2> points) {
        input.PressPointer(*points.begin());
        for (const Vec2& point : points) {
            input.MovePointer(point);
            RunFrames();
        }
        input.ReleasePointer(std::rbegin(points)[0]);
        RunFrames();
    }

    Input& input = scene.Get<Input>();
    SceneObject* root = nullptr;
};

}  // namespace rebloom
