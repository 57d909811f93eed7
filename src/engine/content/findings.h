#pragma once

#include <initializer_list>

#include "engine/data/reader.h"

namespace rebloom {

class Asset;
class Component;

/// The faults that show only when loaded content is looked at as a whole.
class Findings {
public:
    /// Reports into the file of the template that holds the component, under its path and type.
    Problems In(const Component& component);
    Problems In(const Asset& asset);

    /// Reports every line again, as the reason why `field` can't be used.
    void Blame(std::string_view field, Problems& problems) const;
    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
};

/// The path of an object of a template, from its root.
std::string PathInTemplate(const SceneObject& object);

/// Reports each of these fields that is null, or has a null anywhere in its list.
void RequireSet(const Component& component, std::initializer_list<std::string_view> fields,
                Problems& problems);
void RequireSet(const Component& component, std::initializer_list<std::string_view> fields,
                Findings& findings);

}  // namespace rebloom
