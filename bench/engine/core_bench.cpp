/*
 * Measures the scene and entity layers without an engine, content or a window: copying a large
 * object tree, running frames in which nothing happens, resuming routines, and walking over a
 * filtered set of entities. Each benchmark builds its own scene or world first and times only the
 * repeated part.
 */
#include "bench/allocations.h"
#include "engine/ecs/world.h"
#include "engine/scene/component.h"

namespace rebloom {
namespace {

constexpr int objectCount = 5000;

class IdleProp : public Component {
public:
    Ref<SceneObject> owner;
    Curve sway = Curve::Linear();

    FIELDS(owner, sway)
};
REGISTER_COMPONENT(IdleProp);

std::unique_ptr<SceneObject> MakeCrowdedTemplate() {
    auto root = std::make_unique<SceneObject>("Level");
    SceneObject* group = nullptr;
    // Every tenth object goes under the root and becomes the group for the nine after it, which
    // gives 500 groups. Since 0 is a multiple of ten, the group is set before it is first
    // dereferenced.
    for (int i = 0; i < objectCount; ++i) {
        SceneObject& object = (i % 10 == 0 ? *root : *group).CreateChild("Prop");
        group = i % 10 == 0 ? &object : group;
        // A group refers to itself and the others to their parent, so the template is full of
        // references between its own objects.
        object.AddComponent<IdleProp>().owner = group;
    }
    return root;
}

void CopyTemplate(benchmark::State& state) {
    const auto original = MakeCrowdedTemplate();
    Scene scene;
    for (auto _ : state) {
        scene.Instantiate(*original);
        // Emptying the scene is not timed, yet has to happen each time, or the copies would add
        // up.
        state.PauseTiming();
        scene.Clear();
        scene.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplate)->Name("Scene/CopyTemplate")->Unit(benchmark::kMillisecond);

void IdleFrame(benchmark::State& state) {
    Scene scene;
    // The template is a temporary that dies at the end of this statement; the scene runs on its
    // own copy.
    scene.Instantiate(*MakeCrowdedTemplate());
    scene.RunFrame();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        scene.RunFrame();
    }
}
BENCHMARK(IdleFrame)->Name("Scene/IdleFrame")->Unit(benchmark::kMicrosecond);

Routine waitForEver() {
    // Never finishes, so all hundred routines are still waiting in each measured frame.
    for (;;) {
        co_await Frames(1);
    }
}

void ResumeRoutines(benchmark::State& state) {
    Scene scene;
    IdleProp& owner = scene.Create("Owner").AddComponent<IdleProp>();
    for (int i = 0; i < 100; ++i) {
        owner.StartRoutine(waitForEver());
    }
    scene.RunFrame();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        scene.RunFrame();
    }
}
BENCHMARK(ResumeRoutines)->Name("Scene/Resume100Routines")->Unit(benchmark::kMicrosecond);

void IterateFilter(benchmark::State& state) {
    struct Asleep {};
    World world;
    for (int i = 0; i < objectCount; ++i) {
        // Every fourth entity is left out by the filter, so the loop below visits 3750 of the
        // 5000.
        i % 4 == 0 ? world.Create(Vec3(), 1.0f, Asleep{}) : world.Create(Vec3(), 1.0f);
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        for (auto [entity, position, speed] : world.Filter<Vec3, float>().Without<Asleep>()) {
            position.x += speed;
        }
    }
}
BENCHMARK(IterateFilter)->Name("Ecs/Filter5000")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rebloom
