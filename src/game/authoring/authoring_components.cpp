/*
 * Registers the authoring components; the header holds their data, and no behaviour is added.
 */
#include "game/authoring/authoring_components.h"

#include "engine/render/material.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingSourceModel);
REGISTER_COMPONENT(BuildingPrefabCreator);
REGISTER_COMPONENT(TransformPathVisualizer);
REGISTER_COMPONENT(SaveRigPose);

}  // namespace rebloom
