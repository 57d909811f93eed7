#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace rebloom {

class SceneObject;

/// One thing in a scene that tracks drive, seen as four numbers. Moves, turns and scales count from
/// the placement that the bone had when the property was found.
class AnimatedProperty {
public:
    /// Finds "Bone.move", "Bone.turn", "Bone.scale", "Bone.active" or "Bone.Component.field". The
    /// bone may lie at any depth under `root`; an empty name is `root` itself.
    static std::optional<AnimatedProperty> Find(SceneObject& root, std::string_view name);
    static std::string_view BoneOf(std::string_view name) { return name.substr(0, name.find('.')); }

    /// The value that leaves it as it was found.
    Vec4 Rest() const { return rest; }
    /// Does nothing when the value is the last one set, or the target is gone.
    void Set(Vec4 value) {
        if (value != current) {
            Apply(value);
        }
    }

private:
    enum class Kind { Move, Turn, Scale, Active, Numbers, Flag };

    void Apply(Vec4 value);
    bool BindPlacement(SceneObject& bone, std::string_view aspect);
    bool BindField(SceneObject& bone, std::string_view typeName, std::string_view fieldName);

    Kind kind = Kind::Move;
    Ref<Tracked> target;  // the bone, or the component that holds `field`
    void* field = nullptr;
    size_t fieldSize = 0;
    Vec3 restVector{0.0f};
    Quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec4 rest{0.0f};
    Vec4 current{0.0f};
};

}  // namespace rebloom
