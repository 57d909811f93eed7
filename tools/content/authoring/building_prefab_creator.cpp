/*
 * Makes buildings of raw models by running named steps on the models under a creator. A step is
 * applied to all the models before the next one starts. Colliders, border points and effect points
 * are copied from the first finished template of the same size, while materials are matched by
 * name. Steps change the scene objects directly and report failures through the shared Edit. Their
 * order matters: "parts" has to come before the steps that add groups.
 */
#include "engine/navigation/navigation_rules.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/authoring/authoring_components.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/building_part.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

using Points = std::vector<Ref<Transform>>;

/// "glass" of "materials/glass", and of "town/materials#glass".
std::string_view ShortName(const Material& material) {
    const std::string_view name = material.Name();
    // Without a "/" or "#" find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    return name.substr(name.find_last_of("/#") + 1);
}

/// Takes one raw model through the steps that make a building of it.
struct Conversion {
    const BuildingPrefabCreator& creator;
    const BuildingSourceModel& source;
    int index;
    Edit& edit;
    // Initialised from source, so it must stay declared after it.
    SceneObject& model = source.Object();

    void Step0() {
        constexpr float spacing = 5.0f;
        // Sets the whole position, not just one axis: index 0 stands at the origin and index 2 at
        // 10 along the row.
        model.SetLocalPosition(axis::right * (spacing * index));
    }

    void Step1() {
        for (MeshRenderer* renderer : model.FindAll<MeshRenderer>()) {
            for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
                if (const Material* raw = renderer->GetMaterial(slot)) {
                    // A material without a match leaves the slot null, with a warning, and the run
                    // goes on.
                    renderer->SetMaterial(slot, FindMaterial(*raw));
                }
            }
        }
    }

    void Step3() {
        // Taken before the group exists, or Parts would be among its own children. Every child is
        // taken, including groups made by other steps.
        const std::vector<SceneObject*> children = ChildrenOf(model);
        if (SceneObject* parts = CreateGroup("Parts")) {
            for (SceneObject* child : children) {
                child->SetParent(parts, Keep::LocalPlacement);
                GetOrAdd<BuildingPart>(*child);
            }
        }
    }

    void Step4() {
        for (const auto& [pattern, copy] : CopyGroup("Colliders", "colliders")) {
            const auto* box = pattern->GetComponent<BoxCollider>();
            if (!edit.Require(
                    box, fmt::format("the template's collider \"{}\" is no box", pattern->name))) {
                return;
            }
            copy->SetLayer(pattern->GetLayer());
            auto& collider = copy->AddComponent<BoxCollider>();
            collider.center = box->center;
            collider.size = box->size;
            copy->AddComponent<BuildingCollider>();
            if (const auto* modifier = pattern->GetComponent<NavMeshModifier>()) {
                copy->AddComponent<NavMeshModifier>().area = modifier->area;
            }
        }
    }

    // Where the copying fails the list becomes empty, but the failed requirement keeps the file
    // from being saved.
    void Step5() { GetOrAdd<Building>(model).borderPoints = CopyPoints("BorderPoints"); }

    void Step6() {
        GetOrAdd<Building>(model).constructingEffectsPoints = CopyPoints("EffectsPoints");
    }

    void Step7() {
        if (SceneObject* path = CreateGroup("ResidentsPath")) {
            path->AddComponent<TransformPathVisualizer>();
            SceneObject& gate = path->CreateChild("1");
            gate.SetLocalPosition({2.0f, 0.0f, 0.0f});
            GetOrAdd<Building>(model).residentsPath = {&gate, &path->CreateChild("2")};
        }
    }

    void DelResidentsPath() {
        if (SceneObject* path = model.Find("ResidentsPath")) {
            // Destroying the path turns the building's references to its points into null ones,
            // which the erase below then drops. Without a path there is nothing to destroy, so the
            // step can be repeated.
            path->Destroy();
        }
        if (auto* building = model.GetComponent<Building>()) {
            std::erase(building->residentsPath, nullptr);
        }
    }

    Material* FindMaterial(const Material& raw) const {
        for (Material* material : creator.materials) {
            // The first entry whose short name occurs in the raw one wins: raw_glass takes
            // materials/glass. With glass listed before dark_glass, raw_dark_glass would get
            // glass, so the order of the list counts.
            if (material && ShortName(raw).find(ShortName(*material)) != std::string::npos) {
                return material;
            }
        }
        LogWarning("Find NULL material!");
        return nullptr;
    }

    const SceneObject* FindTemplate() const {
        for (const Template<BuildingSourceModel>& finished : creator.templates) {
            if (finished && finished->size == source.size) {
                return &finished->Object();
            }
        }
        edit.Require(false, "Find NULL template");
        return nullptr;
    }

    /// Null, failing the run, where the step has been taken before.
    SceneObject* CreateGroup(const std::string& name) {
        const bool isNew = edit.Require(!model.Find(name),
                                        fmt::format("\"{}\" has \"{}\" already", model.name, name));
        return isNew ? &model.CreateChild(name) : nullptr;
    }

    /// Each child of the template's group, with a numbered object in the same place on the model.
    std::vector<std::pair<const SceneObject*, SceneObject*>> CopyGroup(const std::string& name,
                                                                       std::string_view label) {
        const SceneObject* finished = FindTemplate();
        // FindTemplate() has reported its own failure, so a null here returns without a second
        // message.
        if (!finished ||
            !edit.Require(finished->Find(name), fmt::format("Find NULL template {}", label))) {
            return {};
        }
        std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
        if (SceneObject* group = CreateGroup(name)) {
            for (const SceneObject* pattern : finished->Find(name)->Children()) {
                // Counts from 1 in the template's order, so four points become "1" to "4". Of the
                // placement only the position is copied, not rotation or scale.
                SceneObject& copy = group->CreateChild(std::to_string(pairs.size() + 1));
                copy.SetLocalPosition(pattern->LocalPosition());
                pairs.emplace_back(pattern, &copy);
            }
        }
        return pairs;
    }

    Points CopyPoints(const std::string& name) {
        Points points;
        for (const auto& [pattern, copy] : CopyGroup(name, name)) {
            points.push_back(copy);
        }
        return points;
    }
};

class CreateBuildings : public EditVerb<BuildingPrefabCreator> {
    Usage Describe() override {
        return Editing(
            "create-buildings", "Turns the raw models under a BuildingPrefabCreator into buildings",
            {{"steps", &stepNames,
              "Of row, materials, parts, colliders, border, effects, path, delete-path"}});
    }

    void Apply(BuildingPrefabCreator& creator, Edit& edit) override {
        static const std::map<std::string, void (Conversion::*)()> steps{
            {"row", &Conversion::Step0},    {"materials", &Conversion::Step1},
            {"parts", &Conversion::Step3},  {"colliders", &Conversion::Step4},
            {"border", &Conversion::Step5}, {"effects", &Conversion::Step6},
            {"path", &Conversion::Step7},   {"delete-path", &Conversion::DelResidentsPath}};
        const auto models = creator.Object().FindAll<BuildingSourceModel>();
        // With no models this fails the run but goes on, so a wrong step name is still reported.
        edit.Require(!models.empty(), "has no BuildingSourceModel");
        for (const std::string& name : stepNames) {
            if (!edit.Require(steps.contains(name), fmt::format("there is no step \"{}\"", name))) {
                return;
            }
            // Counts anew for each step, so a model has the same index in all of them.
            for (int index = 0; const BuildingSourceModel* model : models) {
                // The Conversion lives for this one call, so steps hand on their results only
                // through the model.
                std::invoke(steps.at(name), Conversion{creator, *model, index++, edit});
            }
        }
    }

    // Filled from the arguments through the pointer given in Describe(), and run in that order,
    // repeats included.
    std::vector<std::string> stepNames;
};

REGISTER_VERB(CreateBuildings);

}  // namespace
}  // namespace rebloom
