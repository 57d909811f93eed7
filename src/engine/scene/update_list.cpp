/*
 * Runs one kind of update over components that may join or leave during the walk. Each component
 * stores its own index per kind, so leaving takes no search.
 */
#include "engine/scene/update_list.h"

#include "engine/scene/component.h"

namespace rebloom {
namespace {

constexpr int unlisted = -1;

}  // namespace

void UpdateList::Add(Component& component) {
    if (component.listIndices[kind] == unlisted) {
        component.listIndices[kind] = static_cast<int>(components.size());
        components.push_back(&component);
    }
}

void UpdateList::Remove(Component& component) {
    if (const int index = std::exchange(component.listIndices[kind], unlisted); index != unlisted) {
        // Erasing here would shift the components behind it under a running walk.
        components[index] = nullptr;
        hasGaps = true;
    }
}

void UpdateList::Run() {
    constexpr std::array hooks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    // Indexing survives a reallocation by `Add`.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) {
            (component->*hooks[kind])();
        }
    }
    CloseGaps();
}

void UpdateList::CloseGaps() {
    if (std::exchange(hasGaps, false)) {
        std::erase(components, nullptr);
        for (size_t i = 0; i < components.size(); ++i) {
            // After A leaves [A, B, C], B's index goes from 1 to 0.
            components[i]->listIndices[kind] = static_cast<int>(i);
        }
    }
}

}  // namespace rebloom
