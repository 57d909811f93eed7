#pragma once

#include <memory>
#include <unordered_map>

#include "engine/data/reader.h"

namespace rebloom {

/// The entry of the file that brought each object into being, for those that no nested template
/// did.
using Declarations = std::unordered_map<const SceneObject*, const Json*>;

/// Builds the tree that a template file describes; as much of it as is sound, if it has errors.
std::unique_ptr<SceneObject> ReadTemplate(const Json& json, Reader& reader,
                                          Declarations* declarations = nullptr);

}  // namespace rebloom
