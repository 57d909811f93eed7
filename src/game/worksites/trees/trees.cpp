/*
 * Registers the component, whose Init only writes a log line.
 */
#include "game/worksites/trees/trees.h"

#include "game/worksites/trees/tree.h"

namespace rebloom {

REGISTER_COMPONENT(Trees);

void Trees::Init(Game&) {
    LogInfo("Trees.Init()");
}

}  // namespace rebloom
