#include "engine/render/model.h"

#include "engine/render/material.h"
#include "engine/render/modeling/meshing.h"

namespace rebloom {

REGISTER_ASSET(Model);

void Model::Prepare(Problems& problems) {
    assembly = Assemble(shapes);
    for (const Piece& piece : assembly.pieces) {
        const size_t slot = std::ranges::find(materials, piece.material) - materials.begin();
        if (slot == materials.size()) {
            materials.push_back(piece.material);
            mesh.sections.emplace_back();
        }
        AddToMesh(piece, mesh, slot);
    }
    problems.Require(!mesh.vertices.empty(), "shapes", "there is nothing to draw");
}

}  // namespace rebloom
