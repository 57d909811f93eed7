/*
 * Registers CameraSpaceView, which only holds a reference and adds no behaviour.
 */
#include "game/ui/game_view/camera_space_view.h"

namespace rebloom {

REGISTER_COMPONENT(CameraSpaceView);

}  // namespace rebloom
