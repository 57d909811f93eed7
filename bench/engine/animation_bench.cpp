/*
 * Measures the animation system alone: one engine gets a crowd of workers once, then each
 * iteration sets every animator's inputs and calls the update directly instead of running a whole
 * engine frame. The speed, the layer weight and the swing's position are set again before each
 * update, so no iteration depends on how the last one left them.
 */
#include "bench/allocations.h"
#include "engine/animation/animator.h"
#include "engine/base/files.h"
#include "engine/content/content.h"
#include "engine/engine.h"

namespace rebloom {
namespace {

constexpr int crowdSize = 40;
constexpr int workLayer = 4;

/// The worst case: everybody is between a walk and a run, with a swing fading in on top.
void FortyPeople(benchmark::State& state) {
    Engine engine({.contentDirectories = {ProgramDirectory() / "content"}});
    Scene& scene = engine.GetScene();
    const auto worker = engine.GetContent().LoadTemplate<Animator>("people/worker");
    std::vector<Animator*> crowd;
    for (int i = 0; i < crowdSize; ++i) {
        crowd.push_back(&scene.Instantiate(worker));
    }

    float swing = 0.0f;
    // Stands after the loading and instantiating, whose allocations would otherwise swamp those of
    // the updates.
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        swing = Repeat(swing + Time::step, 1.0f);
        for (Animator* person : crowd) {
            person->SetFloat("HorizontalSpeed", 2.0f);
            person->SetLayerWeight(workLayer, 0.5f);
            person->Play("attack_tree", workLayer, swing);
        }
        scene.Get<Animation>().Update(Time::step);
    }
}
BENCHMARK(FortyPeople)->Name("Animation/FortyPeople")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rebloom
