/*
 * Registers `StartEvent` as a component type; its behaviour is all in its header.
 */
#include "engine/scene/start_event.h"

namespace rebloom {

REGISTER_COMPONENT(StartEvent);

}  // namespace rebloom
