#include "engine/physics/simulation.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/collision_matrix.h"
#include "engine/render/mesh.h"

namespace rebloom {
namespace {

/// Colliders work beyond this too, only slower.
constexpr float worldReach = 1000.0f;
constexpr unsigned maxStandIns = 16384;
/// Contacts are found this far ahead, about a step of a fast runner. A body then stops at a wall;
/// it does not sink in and spring back.
constexpr float contactLookAhead = 0.2f;
constexpr int solverIterations = 20;
constexpr float touchingDistance = 0.01f;
/// Room for this many touching pairs is cleared at every start; any more go on the heap.
constexpr int pooledPairs = 1024;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = pooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = pooledPairs;
    return sizes;
}

}  // namespace

struct Simulation::Triangles {
    explicit Triangles(const Mesh& mesh) : indices(mesh.Indices()) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(uint32_t);
        part.m_numVertices = static_cast<int>(mesh.vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices[0].position);
        part.m_vertexStride = sizeof(MeshVertex);
        view.addIndexedMesh(part);
        tree.emplace(&view, /*useQuantizedAabbCompression=*/true);
    }

    std::vector<uint32_t> indices;
    btTriangleIndexVertexArray view;
    std::optional<btBvhTriangleMeshShape> tree;
};

Simulation::Dispatcher::Dispatcher(btCollisionConfiguration& configuration,
                                   const CollisionMatrix& matrix)
    : btCollisionDispatcher(&configuration), matrix(matrix) {
    gContactBreakingThreshold = contactLookAhead;
    setDispatcherFlags(getDispatcherFlags() & ~CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    setNearCallback(Collide);
}

/// Layers are asked at every step, not when a pair first meets, so that a change holds at once.
void Simulation::Dispatcher::Collide(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const CollisionMatrix& matrix = static_cast<Dispatcher&>(dispatcher).matrix;
    const SceneObject& a = StandIn::Of(*pair.m_pProxy0).collider.Object();
    const SceneObject& b = StandIn::Of(*pair.m_pProxy1).collider.Object();
    if (&a != &b && matrix.CollidingWith(a.GetLayer()).Contains(b.GetLayer())) {
        defaultNearCallback(pair, dispatcher, info);
    } else if (btCollisionAlgorithm* contacts = std::exchange(pair.m_algorithm, nullptr)) {
        contacts->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(contacts);
    }
}

Simulation::Simulation(const CollisionMatrix& matrix)
    : configuration(PoolSizes()),
      dispatcher(configuration, matrix),
      broadphase(ToBullet(Vec3(-worldReach)), ToBullet(Vec3(worldReach)), maxStandIns),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solving = world.getSolverInfo();
    solving.m_numIterations = solverIterations;
    // A crowd leans the same way step after step: with all of the last answer kept, it comes to
    // rest.
    solving.m_warmstartingFactor = 1.0f;
    // Overlaps are eased apart by position alone, so that they add no speed to a crowd.
    solving.m_splitImpulsePenetrationThreshold = 0.0f;
}

Simulation::~Simulation() = default;

void Simulation::Step() {
    constexpr int noSubSteps = 0;
    world.stepSimulation(Time::step, noSubSteps);
}

void Simulation::ForgetContacts(btCollisionObject& object) {
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                              &dispatcher);
}

btBvhTriangleMeshShape& Simulation::TrianglesOf(const Mesh& mesh) {
    std::unique_ptr<Triangles>& triangles = meshes[&mesh];
    if (!triangles) {
        triangles = std::make_unique<Triangles>(mesh);
    }
    return *triangles->tree;
}

Vec3 Simulation::Barycentric(const Mesh& mesh, int triangle, Vec3 point) const {
    const uint32_t* corners = &meshes.at(&mesh)->indices[3 * triangle];
    const Vec3 a = mesh.vertices[corners[0]].position - point;
    const Vec3 b = mesh.vertices[corners[1]].position - point;
    const Vec3 c = mesh.vertices[corners[2]].position - point;
    const Vec3 areas(Length(Cross(b, c)), Length(Cross(c, a)), Length(Cross(a, b)));
    const float whole = areas.x + areas.y + areas.z;
    return whole > 0.0f ? areas / whole : Vec3(1.0f, 0.0f, 0.0f);
}

void Simulation::ForEachTouch(void (*report)(Collider&, Collider&, Vec3, Vec3)) {
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        Collider& a = StandIn::Of(*manifold.getBody0()).collider;
        Collider& b = StandIn::Of(*manifold.getBody1()).collider;
        for (int each = 0; each < manifold.getNumContacts(); ++each) {
            const btManifoldPoint& contact = manifold.getContactPoint(each);
            if (contact.getDistance() < touchingDistance || contact.getAppliedImpulse() > 0.0f) {
                const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
                report(a, b, FromBullet(contact.getPositionWorldOnB()), normal);
                report(b, a, FromBullet(contact.getPositionWorldOnA()), -normal);
            }
        }
    }
}

}  // namespace rebloom
