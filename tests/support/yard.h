#pragma once

#include "engine/base/files.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace rebloom {

/// An engine with the shipped layers and rules, and an empty level to put colliders in.
class Yard {
public:
    explicit Yard(bool isFixedClock = true)
        : engine({.contentDirectories = {ProgramDirectory() / "content"},
                  .isFixedClock = isFixedClock}) {}

    Layer LayerNamed(std::string_view name) {
        const std::vector<std::string>& names = engine.GetContent().LayerNames();
        return {static_cast<int>(std::ranges::find(names, name) - names.begin())};
    }

    template <class T>
    T& Add(std::string_view layer, Vec3 position) {
        SceneObject& object = level.CreateChild(std::string(layer));
        object.SetLayer(LayerNamed(layer));
        object.SetPosition(position);
        return object.AddComponent<T>();
    }

    /// A box that stands on `foot`.
    BoxCollider& AddBox(Vec3 foot, Vec3 size, std::string_view layer = "Obstacle") {
        auto& box = Add<BoxCollider>(layer, foot);
        box.center.y = size.y * 0.5f;
        box.size = size;
        return box;
    }

    BoxCollider& AddGround(float width = 40.0f) {
        return AddBox(axis::down, {width, 1.0f, width}, "Ground");
    }

    /// Loads a template from its text, and puts it into the level.
    SceneObject& AddFromText(std::string json) {
        const std::string name = fmt::format("yard{}", ++templateCount);
        engine.GetContent().AddFile(name + ".json", std::move(json));
        return scene.Instantiate(engine.GetContent().LoadTemplate(name), &level);
    }

    void RunFrames(int frames = 1) {
        while (frames-- > 0) {
            engine.RunFrame();
        }
    }

    Engine engine;
    Scene& scene = engine.GetScene();
    Physics& physics = scene.Get<Physics>();
    SceneObject& level = scene.Create("Level");

private:
    int templateCount = 0;
};

}  // namespace rebloom
