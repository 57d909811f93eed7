/*
 * Turns an edited tree of objects back into the JSON file that it was read from, changing only
 * what differs. On opening, each object is remembered with its state as JSON and, if the file
 * declares it, with its entry there. Writing compares the present state with the remembered one
 * and puts the differences into a copy of the entry. Objects that a nested template brings have no
 * entry, so their changes go into the overrides of the declared object above them. The result is
 * then read back, and given out only if it builds the same tree.
 */
#include "engine/content/template_draft.h"

#include <ranges>

#include "engine/content/template_reader.h"
#include "engine/scene/component.h"

namespace rebloom {
namespace {

// States are compared in this rounded form too, so a shift below the fourth decimal doesn't count
// as a change.
Json Rounded(Vec3 value) {
    return Codec<Vec3>::Write(Tidied(value), {});
}

std::string_view TypeOfKey(std::string_view key) {
    return key.substr(0, key.find('#'));
}

Json FieldsOf(const Component& component, const Writer& writer) {
    Json fields = component.Type().fields().Write(dynamic_cast<const void*>(&component), writer);
    fields.Set("enabled", component.IsEnabled());
    return fields;
}

// Null, an empty list and an empty object all count as nothing to say, and take the key out of the
// entry.
void SetOrErase(Json& entry, std::string_view key, Json value) {
    if (value.Items().empty() && value.Members().empty()) {
        entry.Erase(key);
    } else {
        entry.Set(key, std::move(value));
    }
}

Json Without(Json json, std::string_view key) {
    json.Erase(key);
    return json;
}

/// `isBare`: no nested template brings components, so leaving one out removes it.
void WriteComponents(Json& entry, const Json& before, const Json& after, bool isBare,
                     const Writer& writer) {
    Json components = entry["components"];
    // Keys go by order: when the first of two Boxes is removed, the second becomes "Box", so
    // "Box#2" is what goes missing here and "Box" shows up as changed.
    for (const auto& [key, fields] : before.Members()) {
        if (!after.Find(key)) {
            // Null tells the reader to remove a component that a nested template brings. Without
            // such a template, dropping the key is enough.
            isBare ? components.Erase(key) : void(components.Set(key, {}));
        }
    }
    for (const auto& [key, fields] : after.Members()) {
        if (before[key] != fields) {
            SceneObject blank;
            // A component that wasn't there before is compared with a fresh one, so only fields
            // that differ from the defaults are written. Its key is set even if none do, as the
            // key itself adds the component.
            const Json defaults =
                FieldsOf(blank.AddComponent(*FindComponentType(TypeOfKey(key))), writer);
            Json authored = components[key].IsObject() ? components[key] : Json::Object();
            WriteChanges(authored, before.Find(key) ? before[key] : defaults, fields);
            components.Set(key, std::move(authored));
        }
    }
    SetOrErase(entry, "components", std::move(components));
}

}  // namespace

// 1.23456 becomes 12345.6, then 12346, then 1.2346.
Vec3 Tidied(Vec3 value) {
    return glm::round(value * 1e4f) / 1e4f + 0.0f;  // the sum turns -0 into 0
}

// Walks the members of `after` alone, so a key that has vanished since `before` stays in
// `authored`. WriteComponents handles vanished components itself for that reason.
void WriteChanges(Json& authored, const Json& before, const Json& after) {
    for (const auto& [key, value] : after.Members()) {
        if (before[key] == value) {
            continue;
        }
        Json* part = authored.Find(key);
        if (!part && value.IsObject() && before[key].IsObject()) {
            // What the file leaves out is what it was before: write just the difference.
            part = &authored.Set(key, Json::Object());
        }
        // With {"a": {"x": 1, "y": 2}} before and {"a": {"x": 1, "y": 5}} after, an empty
        // `authored` becomes {"a": {"y": 5}}. Where either side is no object, such as a list, the
        // new value is written whole.
        if (part && part->IsObject() && value.IsObject()) {
            WriteChanges(*part, before[key], value);
        } else {
            authored.Set(key, value);
        }
    }
}

std::unique_ptr<TemplateDraft> TemplateDraft::Open(Content& content, std::string_view name) {
    const size_t oldErrors = content.Errors().size();
    // Loading can succeed and still report errors. Errors from before this call mustn't count
    // against the template, so only a rise in their number does.
    if (!content.LoadTemplate(name) || content.Errors().size() > oldErrors) {
        return nullptr;
    }
    Reader reader = content.ReaderOf(fmt::format("{}.json", name));
    const Json* file = content.ReadJson(reader.File(), reader);
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<TemplateDraft>(file ? new TemplateDraft(content, reader.File(), *file)
                                               : nullptr);
}

TemplateDraft::TemplateDraft(Content& content, std::string fileName, Json file)
    : content(content), fileName(std::move(fileName)), file(std::move(file)) {
    Declarations declarations;
    // Reads the member, as the parameter of the same name has been moved from. The declarations
    // point into this JSON, so it must stay unchanged for as long as the draft lives.
    root = Read(this->file, &declarations);
    // The reader notes entries for children only; the root's entry is the file itself.
    declarations[root.get()] = &this->file;
    // Comes before the declarations are filled in, because it replaces each origin whole and would
    // wipe them.
    Remember(*root);
    for (const auto& [object, declaration] : declarations) {
        origins[object].declaration = declaration;
    }
}

std::unique_ptr<SceneObject> TemplateDraft::Read(const Json& json, Declarations* declarations) {
    Reader reader = content.ReaderOf(fileName);
    std::unique_ptr<SceneObject> tree = ReadTemplate(json, reader, declarations);
    content.FinishLoading();
    return tree;
}

SceneObject& TemplateDraft::Nest(Template<> nested, SceneObject& parent) {
    SceneObject& copy = parent.Adopt(nested->Clone());
    // Takes the state before the caller can edit the copy, so that later edits show as differences
    // from the nested template. Only the top of the copy gets a declaration below; the objects
    // under it count as inherited.
    Remember(copy);
    // A deque leaves its elements in place when it grows at the end, so pointers to earlier
    // nestings stay valid.
    origins[&copy].declaration =
        &nestings.emplace_back(Json::Object({{"template", nested.File()->name}}));
    return copy;
}

std::optional<Json> TemplateDraft::Write() {
    Json written = Declare(*root);
    const size_t oldErrors = content.Errors().size();
    const std::unique_ptr<SceneObject> readBack = Read(written, nullptr);
    // Declaring visits only objects that still exist. An inherited object that was removed is
    // therefore not mentioned, comes back with its template on reading, and makes the states
    // differ.
    if (StateOfBranch(*readBack) != StateOfBranch(*root)) {
        content.ProblemsIn(fileName).Report(
            "the change reaches into what a nested template decides");
        return std::nullopt;
    }
    return content.Errors().size() == oldErrors ? std::optional(std::move(written)) : std::nullopt;
}

void TemplateDraft::Remember(SceneObject& branch) {
    // Inactive objects are included: without an origin, an inherited one would pass for new and be
    // written again as a child.
    branch.ForEachObject(Search::IncludeInactive, [this](SceneObject& object) {
        origins[&object] = {object, StateOf(object)};
    });
}

const TemplateDraft::Origin* TemplateDraft::OriginOf(const SceneObject& object) const {
    const auto origin = origins.find(&object);
    // The keys are bare addresses, and a new object may get the address of a destroyed one. The
    // Ref tells such a leftover entry from a live one.
    return origin != origins.end() && origin->second.object ? &origin->second : nullptr;
}

bool TemplateDraft::IsInherited(const SceneObject& object) const {
    const Origin* origin = OriginOf(object);
    return origin && !origin->declaration;
}

Json TemplateDraft::StateOf(const SceneObject& object) const {
    const Writer writer{&content, &object};
    Json components = Json::Object();
    for (const auto& component : object.Components()) {
        const std::string_view type = component->Type().name;
        // Numbers components as the template reader expects: the first Box is "Box", and the next,
        // with one earlier, is "Box#2".
        const auto earlier = std::ranges::count(
            components.Members(), type, [](const auto& member) { return TypeOfKey(member.first); });
        components.Set(earlier == 0 ? std::string(type) : fmt::format("{}#{}", type, earlier + 1),
                       FieldsOf(*component, writer));
    }
    // Angles are rounded more coarsely than the rest, to hundredths: 89.996 becomes 90.
    return Json::Object(
        {{"name", object.name},
         {"active", object.IsActiveSelf()},
         {"layer", Codec<Layer>::Write(object.GetLayer(), writer)},
         {"position", Rounded(object.LocalPosition())},
         {"rotation", Rounded(glm::round(object.LocalEulerAngles() * 100.0f) / 100.0f)},
         {"scale", Rounded(object.LocalScale())},
         {"components", std::move(components)}});
}

Json TemplateDraft::StateOfBranch(const SceneObject& object) const {
    // The object's own state comes first and a nested list for each child follows, so a comparison
    // also notices children that were added, removed, moved or reordered.
    Json states = Json::Array({StateOf(object)});
    for (const SceneObject* child : object.Children()) {
        states.Append(StateOfBranch(*child));
    }
    return states;
}

Json TemplateDraft::Declare(const SceneObject& object) const {
    const Origin* origin = OriginOf(object);
    // Must not be called for an inherited object, whose origin has no declaration. DeclareChildren
    // skips those for this reason.
    Json entry = origin ? *origin->declaration : Json::Object();
    WriteObject(entry, object);
    WriteOverrides(entry, object, object);
    return entry;
}

void TemplateDraft::WriteObject(Json& entry, const SceneObject& object) const {
    const Origin* origin = OriginOf(object);
    // A new object is compared with a blank one, so only what differs from the defaults is
    // written.
    const Json before = origin ? origin->state : StateOf(SceneObject());
    const Json after = StateOf(object);
    // Has to be asked before WriteChanges overwrites the key with true. An object that the file
    // had switched off then loses the key instead of spelling out true.
    const bool isSwitchedBackOn = entry["active"] == Json(false) && object.IsActiveSelf();
    WriteChanges(entry, before, Without(after, "components"));
    if (isSwitchedBackOn) {
        entry.Erase("active");
    }
    const bool isBare = !IsInherited(object) && !entry.Find("template");
    WriteComponents(entry, before["components"], after["components"], isBare, {&content, &object});
    // For an inherited object these are only the children added to it, as the ones from its
    // template are passed over.
    SetOrErase(entry, "children", DeclareChildren(object));
}

void TemplateDraft::WriteOverrides(Json& entry, const SceneObject& owner,
                                   const SceneObject& parent) const {
    for (const SceneObject* child : parent.Children()) {
        // A declared child writes its own overrides when DeclareChildren reaches it.
        if (!IsInherited(*child)) {
            continue;
        }
        // Taken from the entry again for each child, because the recursive call at the end of the
        // loop writes into the same overrides.
        Json overrides = entry["overrides"];
        // An override that already leads to this child keeps the path its author wrote, even if
        // PathFrom would spell it differently.
        const auto authored = std::ranges::find(
            overrides.Members(), child,
            [&](const auto& member) -> const SceneObject* { return owner.Find(member.first); });
        const std::string path =
            authored == overrides.Members().end() ? child->PathFrom(owner) : authored->first;
        Json changes = overrides[path];
        WriteObject(changes, *child);
        SetOrErase(overrides, path, std::move(changes));
        SetOrErase(entry, "overrides", std::move(overrides));
        WriteOverrides(entry, owner, *child);
    }
}

/// The copies of one entry stay one entry as long as they are all there and unchanged.
Json TemplateDraft::DeclareChildren(const SceneObject& parent) const {
    Json entries = Json::Array();
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const SceneObject& child = *parent.Child(index);
        if (IsInherited(child)) {
            continue;
        }
        Json entry = Declare(child);
        if (const auto count = std::ssize(entry["copies"].Items()); count > 0) {
            const auto run = parent.Children().subspan(index) | std::views::take(count);
            // Only a declaration can bring "copies" into the entry, so `child` has an origin here.
            // The copies of one entry are known by sharing that declaration.
            const auto isUntouched =
                [&, declaration = OriginOf(child)->declaration](const SceneObject* copy) {
                    return OriginOf(*copy) && OriginOf(*copy)->declaration == declaration &&
                           Declare(*copy) == *declaration;
                };
            // With three untouched copies from index 2 on, the index moves to 4 and the loop goes
            // on at 5, with one entry written. If one was moved or removed, each remaining copy
            // gets an entry of its own.
            if (std::ranges::count_if(run, isUntouched) == count) {
                index += static_cast<int>(count) - 1;
            } else {
                entry.Erase("copies");
                const Json state = StateOf(child);
                // Written in full, because WriteChanges can't see them: the remembered state
                // already holds the place that "copies" gave, while the entry without "copies" no
                // longer does.
                for (const char* key : {"position", "rotation", "scale"}) {
                    entry.Set(key, state[key]);
                }
            }
        }
        entries.Append(std::move(entry));
    }
    return entries;
}

}  // namespace rebloom
