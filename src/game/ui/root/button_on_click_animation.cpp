/*
 * Advances every bouncing button in unscaled time, sets its vertical scale from the curve, and
 * drops the component when the bounce is over.
 */
#include "game/ui/root/button_on_click_animation.h"

#include "game/ui/root/button.h"
#include "game/ui/root/root_components.h"

namespace rebloom {

REGISTER_COMPONENT(systems::ButtonOnClickAnimation);

void systems::ButtonOnClickAnimation::Run(World& world, Game&) {
    for (auto [entity, bounce, button] :
         world.Filter<components::ButtonOnClickAnimation, components::Button>()) {
        bounce.timer += GetTime().unscaledDelta * speed;
        const bool isOver = bounce.timer > 1.0f;
        if (button.value && button.value->content) {
            // The last frame uses exactly 1, whatever the curve ends on, so no button stays
            // squashed.
            const float height = isOver ? 1.0f : animationCurve(bounce.timer);
            button.value->content->SetLocalScale({1.0f, height, 1.0f});
        }
        if (isOver) {
            world.Remove<components::ButtonOnClickAnimation>(entity);
        }
    }
}

}  // namespace rebloom
