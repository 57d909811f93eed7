#pragma once

#include <cstddef>

namespace rebloom {

struct Mesh;
struct Piece;

/// Adds the piece's triangles to a section of the mesh, with their normals and colours.
void AddToMesh(const Piece& piece, Mesh& mesh, size_t section);

}  // namespace rebloom
