/*
 * Assembles the shapes when the asset is prepared and builds the mesh from them later. `Prepare`
 * lists each material once, null included, in order of first use.
 */
#include "engine/render/model.h"

#include "engine/render/material.h"
#include "engine/render/modeling/meshing.h"

namespace rebloom {

REGISTER_ASSET(Model);

void Model::Prepare(Problems& problems) {
    assembly = Assemble(shapes);
    for (const Piece& piece : assembly.pieces) {
        if (std::ranges::count(materials, piece.material) == 0) {
            materials.push_back(piece.material);
        }
    }
    problems.Require(!assembly.pieces.empty(), "shapes", "there is nothing to draw");
}

Mesh Model::BuildMesh() const {
    Mesh built;
    built.sections.resize(materials.size());
    for (const Piece& piece : assembly.pieces) {
        // The material's place in the list is the section's number, which keeps `Materials()` and
        // the mesh's sections in step. The search succeeds because `Prepare` listed every piece's
        // material.
        AddToMesh(piece, built, std::ranges::find(materials, piece.material) - materials.begin());
    }
    built.vertices.shrink_to_fit();
    return built;
}

}  // namespace rebloom
