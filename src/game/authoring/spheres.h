#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// One ball of a stack. Disabling it takes it out from under those above, and leaves its wire.
class Sphere : public Component {
public:
    float radius = 0.5f;
    Ref<SceneObject> solid;
    Ref<SceneObject> wire;

    FIELDS(radius, solid, wire)

    int id = 0;

    void Init(int index, std::span<const Ref<Sphere>> stack);
    /// Comes down by at most `distance`, toward where its remaining supports hold it.
    void Sink(float distance);
    void UpdateLook();

private:
    std::vector<Ref<Sphere>> supports;
    Vec3 startPosition{0.0f};
};

/// A prototype of how a heap settles: the spheres under it sink as those beneath them are disabled.
class Spheres : public Component {
public:
    float gravity = 1.0f;  // metres per second

    FIELDS(gravity)

    std::vector<Ref<Sphere>> list;

private:
    void Start() override;
    void Update() override;
};

}  // namespace rebloom
