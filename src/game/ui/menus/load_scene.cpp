#include "engine/scene/calls.h"

namespace rebloom {
namespace {

/// Replaces all that is running by another scene, at the end of the frame: the way from a start-up
/// scene into the game.
class LoadScene : public Component {
public:
    std::vector<Template<>> scenes;
    int sceneIndex = 0;
    bool loadInStart = false;

    FIELDS(scenes, sceneIndex, loadInStart)

    void Load() {
        isLoading = true;
        // This branch goes last, so that the others are gone when `OnDestroy` brings the new scene.
        for (const bool isOwnBranch : {false, true}) {
            for (SceneObject* object : GetScene().Root().Children()) {
                if (Object().IsUnder(*object) == isOwnBranch) {
                    object->Destroy();
                }
            }
        }
    }

    void Check(Problems& problems) const override {
        const bool exists =
            sceneIndex >= 0 && sceneIndex < std::ssize(scenes) && scenes[sceneIndex];
        problems.Require(exists, "sceneIndex", "names none of the scenes");
    }

private:
    void Start() override {
        if (loadInStart) {
            Load();
        }
    }

    void OnDestroy() override {
        if (isLoading) {
            GetScene().Instantiate(scenes[sceneIndex]);
        }
    }

    bool isLoading = false;
};

}  // namespace

REGISTER_COMPONENT(LoadScene);
REGISTER_OPERATION(LoadScene, Load);

}  // namespace rebloom
