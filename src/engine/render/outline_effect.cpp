/*
 * Finds the silhouette of an object as the camera sees it, and turns it into triangles for a mask
 * and a line. Paint gathers the front-facing triangles of the renderers in view, sorts their edges
 * so that equal ones lie side by side, and strokes those without a partner. An effect is listed
 * with the scene's Stage while it is enabled.
 */
#include "engine/render/outline_effect.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/stage.h"
#include "engine/render/view.h"

namespace rebloom {
namespace {

/// Its ends in a fixed order, so that the two triangles that share it name it alike.
struct Edge {
    Vec3 from;
    Vec3 to;

    auto Key() const { return std::array{from.x, from.y, from.z, to.x, to.y, to.z}; }
};

Edge EdgeBetween(Vec3 a, Vec3 b) {
    // Goes by position, not by index, so corners stored twice still match. The floats are compared
    // exactly, which works because both triangles compute a shared corner from the same numbers.
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z) ? Edge{a, b} : Edge{b, a};
}

/// Adds the triangles that face the eye to `mask`, and their edges to `edges`.
void CollectFront(const MeshRenderer& renderer, Vec3 eye, DrawList& mask,
                  std::vector<Edge>& edges) {
    const Mesh& mesh = renderer.model->GetMesh();
    // Moves the eye into the mesh's space once, instead of each plane out of it. A dot product of
    // 0 or less then means edge-on or turned away.
    const Vec4 localEye(renderer.Object().InverseTransformPoint(eye), 1.0f);
    for (const Mesh::Section& section : mesh.sections) {
        for (const MeshTriangle& triangle : section) {
            if (glm::dot(triangle.plane, localEye) <= 0.0f) {
                continue;
            }
            std::array<DrawVertex, 3> corners;
            for (int i = 0; i < 3; ++i) {
                const Vec3 local = mesh.vertices[triangle.corners[i]].position;
                corners[i].position = renderer.Object().TransformPoint(local);
            }
            mask.AddPolygon({}, corners);
            for (int i = 0; i < 3; ++i) {
                edges.push_back(EdgeBetween(corners[i].position, corners[(i + 1) % 3].position));
            }
        }
    }
}

/// A band that faces the eye, with pointed ends that round off the joints.
void Stroke(Edge edge, float reach, Color color, const View& view, DrawList& line) {
    constexpr float groundClearance = 0.3f;
    const Vec3 toEye = Normalized(view.Position() - edge.from);
    const Vec3 across = Normalized(Cross(edge.to - edge.from, toEye)) * reach;
    // Runs along the edge and is as long as across, which puts a tip that far beyond each end.
    const Vec3 along = Cross(toEye, across);
    const auto at = [&](Vec3 point) {
        return DrawVertex{.position = MoveTowards(point, view.Position(), groundClearance),
                          .color = color};
    };
    line.AddPolygon({},
                    std::array{at(edge.from - along), at(edge.from + across), at(edge.to + across),
                               at(edge.to + along), at(edge.to - across), at(edge.from - across)});
}

}  // namespace

REGISTER_COMPONENT(OutlineEffect);

void OutlineEffect::Paint(const View& view, DrawList& mask, DrawList& line) const {
    constexpr float widthUnit = 0.001f;
    std::vector<Edge> edges;
    for (const MeshRenderer* renderer : VisibleRenderers(Object())) {
        if (view.MaySee(renderer->WorldBounds())) {
            CollectFront(*renderer, view.Position(), mask, edges);
        }
    }

    // A contour is an edge that only one of those triangles has.
    std::ranges::sort(edges, {}, &Edge::Key);
    // Goes from thousandths of the screen's height to pixels, then to world units at the object's
    // depth: width 3 on a height of 1000 is 3 pixels. The band reaches this far to either side of
    // the edge.
    const float reach = width * widthUnit * view.ScreenSize().y *
                        view.PixelSize(view.WorldToScreenPoint(Position()).z);
    for (size_t i = 0; i < edges.size(); ++i) {
        if (i + 1 < edges.size() && edges[i].Key() == edges[i + 1].Key()) {
            // Skips the partner too: of the sorted edges A A B C C, just B is stroked.
            ++i;
        } else {
            Stroke(edges[i], reach, color, view, line);
        }
    }
}

void OutlineEffect::OnEnable() {
    GetScene().Get<Stage>().outlines.Add(*this);
}

void OutlineEffect::OnDisable() {
    GetScene().Get<Stage>().outlines.Remove(*this);
}

}  // namespace rebloom
