/*
 * Sets up a character's skin, and moves poses between a rig and its SaveRigPose. save-pose copies
 * the bones' local positions and angles into a numbered pose, and set-pose puts them back,
 * matching bones by name. The two use separate indexes, which HasPose checks before a pose is
 * touched.
 */
#include "game/authoring/authoring_components.h"
#include "game/squad/characters/character_skin.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

void SetupSkin(SceneObject& body, Edit& edit) {
    // Searches at any depth below the body. A missing bone is reported and gives null, which is
    // never saved, as Commit then writes nothing.
    const auto findBone = [&](std::string_view name) {
        SceneObject* bone = body.Find(fmt::format(".//{}", name));
        edit.Require(bone, fmt::format("has no bone \"{}\"", name));
        return bone;
    };
    CharacterSkin& skin = GetOrAdd<CharacterSkin>(body);
    skin.woodminerToolParent = findBone("HandMiddle1_R");
    skin.builderToolParent = findBone("HandMiddle2_R");
}

// With three poses, the indexes 0 to 2 pass. A missing rig ends the check before the index is
// looked at.
bool HasPose(const SaveRigPose& tool, int index, Edit& edit) {
    return edit.Require(tool.rig.Get(), "names no rig") &&
           edit.Require(index >= 0 && index < std::ssize(tool.poses),
                        fmt::format("has no pose {}", index));
}

void SavePose(SaveRigPose& tool, Edit& edit) {
    if (!HasPose(tool, tool.saveIndex, edit)) {
        return;
    }
    std::vector<SaveRigPose::Bone>& bones = tool.poses[tool.saveIndex].bones;
    // The pose is replaced as a whole, so bones since removed from the rig leave it too.
    bones.clear();
    tool.rig->ForEachObject(Search::IncludeInactive, [&](const SceneObject& bone) {
        bones.push_back({bone.name, Tidied(bone.LocalPosition()), Tidied(bone.LocalEulerAngles())});
    });
}

void SetPose(SaveRigPose& tool, Edit& edit) {
    if (!HasPose(tool, tool.setPoseIndex, edit)) {
        return;
    }
    tool.rig->ForEachObject(Search::IncludeInactive, [&](SceneObject& object) {
        // Objects that the pose doesn't name stay as they are. Where several entries share a name,
        // the last one wins.
        for (const SaveRigPose::Bone& bone : tool.poses[tool.setPoseIndex].bones) {
            if (bone.name == object.name) {
                object.SetLocalPosition(bone.localPosition);
                object.SetLocalEulerAngles(bone.localEulerAngles);
            }
        }
    });
}

REGISTER_OPERATION_VERB("setup-skin", SetupSkin,
                        "Makes a skin of a body, by finding the two bones that hold tools");
REGISTER_OPERATION_VERB("save-pose", SavePose,
                        "Records a rig in the pose saveIndex of its SaveRigPose");
REGISTER_OPERATION_VERB("set-pose", SetPose,
                        "Puts a rig into the pose setPoseIndex of its SaveRigPose");

}  // namespace
}  // namespace rebloom
