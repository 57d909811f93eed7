/*
 * Settles a heap without physics. `Spheres` collects the balls at the start and has each record
 * its supports from the starting positions; each update then sinks them and switches their looks.
 */
#include "game/authoring/spheres.h"

namespace rebloom {

REGISTER_COMPONENT(Sphere);
REGISTER_COMPONENT(Spheres);

void Sphere::Init(int index, std::span<const Ref<Sphere>> stack) {
    id = index;
    startPosition = Position();
    for (const Ref<Sphere>& other : stack) {
        // Two balls of radius 0.5 overlap when their centres are less than 1 apart seen from
        // above. At equal height each supports the other.
        if (other != this && other->Position().y <= startPosition.y &&
            FlatDistance(other->Position(), startPosition) < radius + other->radius) {
            supports.push_back(other);
        }
    }
}

void Sphere::Sink(float distance) {
    if (!IsEnabled() || supports.empty()) {
        return;
    }
    float restingHeight = startPosition.y;
    for (const Ref<Sphere>& support : supports) {
        if (support && !support->IsEnabled()) {
            // From a start at height 2, one disabled support of radius 0.5 lowers the rest to 1.
            // Enabling it again lifts the ball back at once, since the maximum below picks the
            // higher value.
            restingHeight -= 2.0f * support->radius;
        }
    }
    Vec3 position = Position();
    position.y = std::max(position.y - distance, restingHeight);
    Object().SetPosition(position);
}

void Sphere::UpdateLook() {
    if (solid && wire) {
        solid->SetActive(IsEnabled());
        wire->SetActive(!IsEnabled());
    }
}

void Spheres::Start() {
    list = Object().Collect<Sphere>();
    for (int index = 0; const Ref<Sphere>& sphere : list) {
        sphere->Init(index++, list);
    }
}

void Spheres::Update() {
    for (const Ref<Sphere>& sphere : list) {
        if (sphere) {
            sphere->Sink(gravity * GetTime().delta);
            sphere->UpdateLook();
        }
    }
}

}  // namespace rebloom
