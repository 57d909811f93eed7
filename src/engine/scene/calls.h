#pragma once

#include "engine/scene/component.h"

/// Lets authored calls and animation events run a public method that needs no argument.
#define REGISTER_OPERATION(Type, Method)                                                           \
    REBLOOM_REGISTER(::rebloom::RegisterOperation(#Method, [](::rebloom::Component& c, bool run) { \
        auto* target = dynamic_cast<Type*>(&c);                                                    \
        if (target && run) {                                                                       \
            target->Method();                                                                      \
        }                                                                                          \
        return target != nullptr;                                                                  \
    }))

namespace rebloom {

/// Answers whether the component has the operation, and runs it if asked to.
using Operation = bool (*)(Component& component, bool run);
void RegisterOperation(std::string_view name, Operation operation);

/// Runs the operation on each of the object's components that has it; false if none has. Every
/// object has "Activate" and "Deactivate".
bool Send(SceneObject& target, std::string_view operation);

/// One authored call: {"target": "../ExitButton", "operation": "Show"}.
struct Call {
    Ref<SceneObject> target;
    std::string operation;

    FIELDS(target, operation)

    void Prepare(Problems& problems) const;
};

/// An authored event: a field that content fills with what is to happen.
using Calls = std::vector<Call>;

/// Makes the calls in order, skipping those whose target is gone.
void Invoke(const Calls& calls);

}  // namespace rebloom
