#pragma once

#include "engine/scene/component.h"

/// What the verbs of rebloom-content keep in templates (see docs/authoring.md). None acts in play.
namespace rebloom {

class Material;

/// A raw model that is to become a building.
class BuildingSourceModel : public Component {
public:
    int size = 0;

    FIELDS(size)
};

/// Stands on or above the raw models.
class BuildingPrefabCreator : public Component {
public:
    std::vector<Material*> materials;
    /// Finished models, one for each size, whose colliders and points the raw ones take.
    std::vector<Template<BuildingSourceModel>> templates;

    FIELDS(materials, templates)
};

/// Has its children drawn as a path.
class TransformPathVisualizer : public Component {
public:
    bool loop = false;
    bool drawSpheres = false;
    float spheresRadius = 0.1f;

    FIELDS(loop, drawSpheres, spheresRadius)
};

class SaveRigPose : public Component {
public:
    struct Bone {
        std::string name;
        Vec3 localPosition{0.0f};
        Vec3 localEulerAngles{0.0f};

        FIELDS(name, localPosition, localEulerAngles)
    };

    struct Pose {
        std::string name;
        std::vector<Bone> bones;

        FIELDS(name, bones)
    };

    Ref<SceneObject> rig;
    std::vector<Pose> poses;
    int saveIndex = 0;
    int setPoseIndex = 0;

    FIELDS(rig, poses, saveIndex, setPoseIndex)
};

}  // namespace rebloom
