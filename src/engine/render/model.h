#pragma once

#include "engine/content/asset.h"
#include "engine/render/mesh.h"
#include "engine/render/modeling/assembly.h"
#include "engine/render/modeling/shape.h"

namespace rebloom {

/// Shapes written as text, merged into one mesh when that is first asked for. See docs/models.md.
class Model : public Asset {
public:
    std::vector<Shape> shapes;

    FIELDS(shapes)

    const Mesh& GetMesh() const { return mesh ? *mesh : mesh.emplace(BuildMesh()); }
    /// One for each of the mesh's sections; null for plain colours.
    const std::vector<Material*>& Materials() const { return materials; }
    /// Its shapes as they are placed, for the models that include it and for their shadows.
    const Assembly& GetAssembly() const { return assembly; }

private:
    void Prepare(Problems& problems) override;
    Mesh BuildMesh() const;

    Assembly assembly;
    mutable std::optional<Mesh> mesh;
    std::vector<Material*> materials;
};

}  // namespace rebloom
