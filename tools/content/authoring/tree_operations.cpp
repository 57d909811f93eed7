/*
 * Editing operations that turn an object with raw models for children into a choppable tree, and
 * later realign its parts with their models. Setup wraps each model but the last in a part object
 * of its own, and the other two operations rely on that shape: a part's first child is its model.
 * Both collect the models through ModelsOf before they move anything, so a part without a child
 * stops them with nothing changed.
 */
#include "engine/render/mesh_renderer.h"
#include "game/worksites/trees/tree.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

/// The children are the models of the parts, in the order of chopping, and last the stump.
void Setup(SceneObject& object, Edit& edit) {
    // Listed before "Models" is created, which would otherwise be the last child and be taken for
    // the stump.
    const std::vector<SceneObject*> children = ChildrenOf(object);
    Tree& tree = GetOrAdd<Tree>(object);
    // The list must not be empty, because size() - 1 and back() below have no meaning then. A tree
    // that has parts already is turned away, so they are not wrapped a second time.
    if (!edit.Require(!children.empty() && tree.parts.empty(),
                      "needs raw models as its children, and no parts yet")) {
        return;
    }
    SceneObject& models = object.CreateChild("Models");
    tree.model = &models;
    // Of four children, the first three go under "part 1" to "part 3", and the fourth goes
    // straight under Models.
    for (SceneObject* child : std::span(children).first(children.size() - 1)) {
        SceneObject& part = models.CreateChild(fmt::format("part {}", tree.parts.size() + 1));
        child->SetParent(&part, Keep::LocalPlacement);
        tree.parts.emplace_back().sceneObject = part;
    }
    children.back()->SetParent(&models, Keep::LocalPlacement);
}

/// The first child of each part; none, failing the run, if a part has no child.
std::vector<SceneObject*> ModelsOf(const Tree& tree, Edit& edit) {
    std::vector<SceneObject*> models;
    for (const Tree::TreePart& part : tree.parts) {
        if (!edit.Require(part.sceneObject->Child(0),
                          fmt::format("the part \"{}\" has no child", part.sceneObject->name))) {
            return {};
        }
        models.push_back(part.sceneObject->Child(0));
    }
    return models;
}

void RecalculatePartsOrigins(Tree& tree, Edit& edit) {
    for (SceneObject* model : ModelsOf(tree, edit)) {
        const Bounds bounds = VisibleBounds(*model);
        if (edit.Require(!bounds.IsEmpty(), fmt::format("\"{}\" shows no model", model->name))) {
            // Moving the part carries its model along, so the model's position is read first and
            // put back after. Only the part's origin ends up elsewhere.
            const Vec3 position = model->Position();
            model->Parent()->SetPosition(bounds.Center());
            model->SetPosition(position);
        }
    }
}

void ShiftPartsModelsUp(Tree& tree, Edit& edit) {
    const std::vector<SceneObject*> models = ModelsOf(tree, edit);
    // Of three parts, the first gets the second's model, the second the third's, and the third the
    // first's. The models are gathered beforehand because each SetParent changes what Child(0)
    // would return.
    for (size_t i = 0; i < models.size(); ++i) {
        models[(i + 1) % models.size()]->SetParent(tree.parts[i].sceneObject.Get());
    }
}

REGISTER_OPERATION_VERB("setup-tree", Setup,
                        "Makes a tree of an object, with a part for each child but the last");
REGISTER_OPERATION_VERB("recalculate-parts-origins", RecalculatePartsOrigins,
                        "Centres each part of a tree on its model");
REGISTER_OPERATION_VERB("shift-parts-models-up", ShiftPartsModelsUp,
                        "Hands each model of a tree to the part before");

}  // namespace
}  // namespace rebloom
