#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "tools/content/gizmos.h"

namespace rebloom {

class SceneObject;

struct StudioOptions {
    float yaw = 0.0f;
    float pitch = 50.0f;
    /// 0 takes the distance at which the subject fills the picture.
    float distance = 0.0f;
    /// Where the camera aims; the subject's middle unless told.
    std::optional<Vec3> target;
    std::string ground = "grass";
    std::string language = "eng";
    /// Switches on the objects that the template has switched off.
    bool showAll = false;

    /// The kinds of helper lines to draw, joined by commas.
    std::string gizmos;
    /// Shows a comic, or a frame of one, at a point of its timeline.
    bool samplesComic = false;

    /// The animator state to show, if any.
    std::string clip;
    int layer = 0;
    /// Animator numbers set before the state is shown, such as the speed that a blend follows.
    std::vector<std::pair<std::string, float>> parameters;
};

/// Shows one template, model or view on plain ground, without any of the game's rules.
class Studio {
public:
    Studio(const std::filesystem::path& contentDirectory, StudioOptions options);

    /// Clears the scene and sets it up for the subject. False, with content errors, on a bad name.
    bool Show(const std::string& name);
    bool ShowsInterface() const { return isInterface; }
    int TriangleCount() const;
    /// Aims the camera for a picture of this size, and lets `time` pass: a share of the clip, or
    /// seconds when there is no clip.
    void Frame(Vec2 pictureSize, float time);

    Engine engine;

private:
    std::unique_ptr<SceneObject> Load(const std::string& name);
    void AddGizmos();
    void AddGround();
    void AddLanguage();
    void Pose(float time);
    void SampleComic(float time);

    StudioOptions options;
    SceneObject* subject = nullptr;
    std::vector<Stroke> strokes;
    int gizmoFiles = 0;
    bool isInterface = false;
};

}  // namespace rebloom
