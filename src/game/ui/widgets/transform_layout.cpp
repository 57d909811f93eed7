/*
 * Places the active children anew on each update, so switching one off closes its gap.
 */
#include "game/ui/widgets/transform_layout.h"

namespace rebloom {

REGISTER_COMPONENT(TransformLayout);

void TransformLayout::Update() {
    const auto children = Object().Children();
    const auto count = std::ranges::count_if(children, &SceneObject::IsActiveSelf);
    // Three children at spacing 2 and `aligment` 0.5 stand at -2, 0 and 2.
    float along = -spacing * static_cast<float>(count - 1) * aligment;
    for (SceneObject* child : children) {
        if (child->IsActiveSelf()) {
            child->SetLocalPosition(Vec3(x, y, z) * along);
            along += spacing;
        }
    }
}

}  // namespace rebloom
