/*
 * Gathers faults as lines of text, and gives out Problems that write into those lines, each set to
 * the file and place that a component or an asset comes from. RequireSet judges a field by the
 * JSON that its type writes, so one test serves fields of different types. Its overload for
 * Findings just chooses the place and passes on to the other.
 */
#include "engine/content/findings.h"

#include "engine/scene/component.h"

namespace rebloom {
namespace {

const SceneObject& RootOf(const SceneObject& object) {
    return object.Parent() ? RootOf(*object.Parent()) : object;
}

}  // namespace

Problems Findings::In(const Component& component) {
    const SceneObject& object = component.Object();
    // Only objects below the root add a path: "Box" on the root stays "Box", while on a child
    // "Arm" it becomes "Arm.Box".
    const std::string path = object.Parent() ? PathInTemplate(object) + "." : "";
    return {lines, RootOf(object).source->name + ".json",
            fmt::format("{}{}", path, component.Type().name)};
}

Problems Findings::In(const Asset& asset) {
    const std::string& name = asset.Name();
    const size_t hash = name.find('#');
    // "props/oak#leaf" gives the file "props/oak.json" and the place "leaf". Without a '#', `hash`
    // is npos, so substr keeps the whole name.
    return {lines, name.substr(0, hash) + ".json", hash == name.npos ? "" : name.substr(hash + 1)};
}

void Findings::Blame(std::string_view field, Problems& problems) const {
    for (const std::string& line : lines) {
        problems.Report(field, line);
    }
}

std::string PathInTemplate(const SceneObject& object) {
    return object.PathFrom(RootOf(object));
}

void RequireSet(const Component& component, std::initializer_list<std::string_view> fields,
                Problems& problems) {
    for (const std::string_view name : fields) {
        const Field* field = component.Type().fields().Find(name);
        if (!field) {
            Panic(fmt::format("{} has no field {}", component.Type().name, name));
        }
        // The cast to void yields the start of the most derived object, which need not be where
        // its Component part lies.
        const Json value = field->type->write(field->In(dynamic_cast<const void*>(&component)),
                                              {.object = &component.Object()});
        problems.Require(!value.IsNull(), name, "is needed");
        problems.Require(std::ranges::none_of(value.Items(), &Json::IsNull), name,
                         "has a null entry");
    }
}

void RequireSet(const Component& component, std::initializer_list<std::string_view> fields,
                Findings& findings) {
    Problems problems = findings.In(component);
    RequireSet(component, fields, problems);
}

}  // namespace rebloom
