/*
 * Writes each field of a component to JSON and reports those that come out null, such as
 * references left unset.
 */
#include "engine/scene/required_fields.h"

namespace rebloom {

void RequireEveryField(const Component& component, Problems& problems) {
    // The cast yields the start of the most derived object.
    const void* whole = dynamic_cast<const void*>(&component);
    for (const Field& field : component.Type().fields().fields) {
        const Json value = field.type->write(field.In(whole), {.object = &component.Object()});
        problems.Require(!value.IsNull(), field.name, "is needed");
    }
}

}  // namespace rebloom
