/*
 * Runs the life of a scene: frames, newcomers, routines and destruction. `RunFrame` shows the
 * order: the clock, the fixed steps due, updates, routines, late updates, and last the pending
 * destruction. Hooks may create or doom things at nearly any point, so such work goes into queues
 * that are drained at set places. Loops over growing queues go by index or take the whole queue
 * out first.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"

namespace rebloom {

Scene::Scene(uint64_t seed)
    : random(seed),
      looks(~seed),
      root(std::make_unique<SceneObject>()),
      lists{UpdateList(UpdateList::fixedUpdate), UpdateList(UpdateList::update),
            UpdateList(UpdateList::lateUpdate)} {
    root->scene = this;
    // Set by hand, because an object is active only below an active parent.
    root->isActive = true;
}

Scene::~Scene() {
    // Done while the members still exist, since farewell hooks use the scene.
    Clear();
}

void Scene::PanicOverMissingService() {
    Panic("a component needs a service that the scene lacks");
}

SceneObject& Scene::InstantiateObject(const SceneObject& original, SceneObject* parent,
                                      const Placement* placement) {
    SceneObject& copy = (parent ? *parent : *root).Attach(original.Clone());
    if (placement) {
        copy.SetPosition(placement->position);
        copy.SetRotation(placement->rotation);
    }
    // Hooks run only now, when the copy is whole and placed.
    copy.RefreshActivity();
    return copy;
}

int Scene::BeginFrame(float seconds) {
    ++time.frame;
    time.unscaledDelta = std::clamp(seconds, 0.0f, Time::longestFrame);
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;

    timeSinceStep += time.delta;
    // If a step were 0.02 s and 0.05 s had gathered, two steps would be due, 0.01 s would stay
    // over and `stepBlend` would be 0.5.
    const int steps = static_cast<int>(timeSinceStep / Time::step);
    timeSinceStep -= steps * double{Time::step};
    time.stepBlend = static_cast<float>(timeSinceStep / Time::step);

    StartNewcomers();
    return steps;
}

void Scene::FixedUpdate() {
    StartNewcomers();
    // Hooks read the fixed step as `time.delta` while this list runs.
    const float frameDelta = std::exchange(time.delta, Time::step);
    lists[UpdateList::fixedUpdate].Run();
    time.delta = frameDelta;
}

void Scene::Update() {
    StartNewcomers();
    lists[UpdateList::update].Run();
}

void Scene::ResumeRoutines() {
    for (size_t i = 0; i < tasks.size(); ++i) {  // by index: routines start routines
        // A routine started during this loop is reached too, but its `waitFrame` is the current
        // frame, so it isn't resumed yet.
        tasks[i]->ResumeIfDue();
    }
}

void Scene::LateUpdate() {
    StartNewcomers();
    lists[UpdateList::lateUpdate].Run();
}

void Scene::StartNewcomers() {
    // `Start` may add newcomers, which this same pass then handles. A component enabled again
    // comes through here too, but `isStarted` spares it a second `Start`.
    for (size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        if (component && component->isRunning && !std::exchange(component->isStarted, true)) {
            component->Start();
        }
        // Asked anew, because `Start` may have switched the component off.
        if (component && component->isRunning) {
            for (UpdateList& list : lists) {
                list.Add(*component);
            }
        }
    }
    newcomers.clear();
}

void Scene::DestroyPending() {
    // Farewells may doom more.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            // The reference is empty if the component went in the meantime, for instance along
            // with its object.
            if (component) {
                component->ShutDown();
                component->object->RemoveComponent(*component);
            }
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
    DropEndedRoutines();
}

void Scene::DestroyNow(SceneObject& object) {
    // Farewells may add to the branch, so go round until nobody is left to take leave.
    for (bool tookLeave = true; std::exchange(tookLeave, false);) {
        for (Component* component : object.FindAll<Component>(Search::IncludeInactive)) {
            // A round that finds everyone already shut down is the last one.
            tookLeave |= !component->isShutDown;
            component->ShutDown();
        }
    }
    DropEndedRoutines();  // while what their locals refer to still exists
    // The returned pointer is dropped, which deletes the whole branch.
    object.Detach();
}

RoutineHandle Scene::StartRoutine(const Component& owner, Routine routine) {
    Task& task = *tasks.emplace_back(std::make_unique<Task>());
    const Routine::Handle handle = routine.Release();
    // Must be set before the first resume, because a wait finds its task through the promise.
    handle.promise().task = &task;
    task.time = &time;
    task.owner = owner.TrackingId();
    task.outermost = handle;
    task.waitFrame = time.frame;
    handle.resume();
    return RoutineHandle(task);
}

void Scene::StopRoutinesOf(const Component& owner) {
    for (const auto& task : tasks) {
        // Only marks the task: a routine may be stopping itself, and its frame must not be
        // destroyed while it runs.
        task->isStopped |= task->owner == owner.TrackingId();
    }
}

void Scene::DropEndedRoutines() {
    for (size_t i = 0; i < tasks.size();) {
        if (tasks[i]->IsRunning()) {
            ++i;
        } else {
            // Taken out first and destroyed at the end of this block, when `tasks` is in order
            // again.
            const std::unique_ptr<Task> ended =
                std::move(tasks[i]);  // its locals may start routines
            tasks.erase(tasks.begin() + static_cast<ptrdiff_t>(i));
        }
    }
}

void Scene::RunFrame(float seconds) {
    for (int steps = BeginFrame(seconds); steps > 0; --steps) {
        FixedUpdate();
    }
    Update();
    ResumeRoutines();
    LateUpdate();
    DestroyPending();
}

void Scene::Clear() {
    // Asks again each time, since farewell hooks may create new top-level objects.
    while (root->ChildCount() > 0) {
        root->Children().back()->Destroy();  // the newest first: they may rely on the older ones
        DestroyPending();
    }
}

int Scene::CountObjects() const {
    // Starts at -1 to make up for the root, which the walk visits as well.
    int count = -1;
    root->ForEachObject(Search::IncludeInactive, [&](const SceneObject&) { ++count; });
    return count;
}

}  // namespace rebloom
