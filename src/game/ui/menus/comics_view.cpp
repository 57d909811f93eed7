/*
 * Registers the comic's stage, which only holds references for others.
 */
#include "game/ui/menus/comics_view.h"

#include "engine/canvas/image.h"

namespace rebloom {

REGISTER_COMPONENT(ComicsView);

}  // namespace rebloom
