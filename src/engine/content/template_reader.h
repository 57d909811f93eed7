#pragma once

#include <memory>

#include "engine/data/reader.h"

namespace rebloom {

/// Builds the tree that a template file describes; as much of it as is sound, if it has errors.
std::unique_ptr<SceneObject> ReadTemplate(const Json& json, Reader& reader);

}  // namespace rebloom
