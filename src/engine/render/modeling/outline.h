#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace rebloom {

using Outline2D = std::vector<Vec2>;

/// Positive for an outline that runs counterclockwise.
float SignedArea(const Outline2D& outline);
/// Cuts every corner off, so many times over.
Outline2D Smoothed(Outline2D outline, int passes);
/// Moves every edge to its left, which is inward for a counterclockwise outline.
Outline2D Inset(const Outline2D& outline, float distance);

/// Fills the first outline, which runs counterclockwise, without the others, which run clockwise.
/// Answers counterclockwise triangles of indices that count through all the outlines' points.
std::vector<uint32_t> Triangulate(std::span<const Outline2D> outlines);

}  // namespace rebloom
