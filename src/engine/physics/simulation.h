#pragma once

#include <map>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/stand_in.h"

/// Private to this folder.
namespace rebloom {

class CollisionMatrix;

/// Bullet's world, set up for crowds of upright bodies that are driven by velocity.
class Simulation {
public:
    explicit Simulation(const CollisionMatrix& matrix);
    ~Simulation();

    void Step();
    void ForgetContacts(btCollisionObject& object);
    /// Built once for each mesh.
    btBvhTriangleMeshShape& TrianglesOf(const Mesh& mesh);
    /// The weights of a triangle's corners at a point given in the mesh's own space.
    Vec3 Barycentric(const Mesh& mesh, int triangle, Vec3 point) const;

    /// Reports each touch of the last step once for each side, the normal pointing to that side.
    void ForEachTouch(void (*report)(Collider& side, Collider& other, Vec3 point, Vec3 normal));

private:
    class Dispatcher final : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration& configuration, const CollisionMatrix& matrix);

    private:
        static void Collide(btBroadphasePair&, btCollisionDispatcher&, const btDispatcherInfo&);

        const CollisionMatrix& matrix;
    };

    struct Triangles;

    std::map<const Mesh*, std::unique_ptr<Triangles>> meshes;
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    /// Not the tree broadphase: that orders pairs by memory address, so runs would differ.
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;

public:
    btDiscreteDynamicsWorld world;
};

}  // namespace rebloom
