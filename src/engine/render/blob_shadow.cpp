/*
 * Turns an object into a caster, a box with a placement, when asked: from the fixed body if there
 * is one, otherwise from what is visible at that moment.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/stage.h"

namespace rebloom {

REGISTER_COMPONENT(BlobShadow);

std::optional<ShadowCaster> BlobShadow::Caster() const {
    ShadowCaster caster{Object().WorldMatrix(), {}, footprint, opacity};
    if (body) {
        caster.bounds = {-Flat(*body) / 2.0f, *body - Flat(*body) / 2.0f};
        return caster;
    }

    caster.placement = Compose(Position(), Yaw(YawOf(Object().Forward())), Vec3(1.0f));
    const Bounds visible = VisibleBounds(Object(), glm::inverse(caster.placement));
    if (visible.IsEmpty()) {
        return std::nullopt;
    }
    // Each side gives up half of what `size` takes away: at 0.85 a width of 2 loses 0.15 on either
    // side and 1.7 remains.
    const Vec3 trim = Flat(visible.Size()) * (1.0f - size) / 2.0f;
    caster.bounds = {visible.min + trim, visible.max - trim};
    return caster;
}

void BlobShadow::OnEnable() {
    GetScene().Get<Stage>().shadows.Add(*this);
}

void BlobShadow::OnDisable() {
    GetScene().Get<Stage>().shadows.Remove(*this);
}

}  // namespace rebloom
