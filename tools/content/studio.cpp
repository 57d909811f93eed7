/*
 * Sets up a scene around one template or model and aims a camera at it. Show clears the scene,
 * loads the subject, adds the ground and the language, and hangs the subject under a stand. Frame
 * and TriangleCount work on the subject that Show leaves behind, so both need a Show that answered
 * true. Frame poses the subject first and measures it afterwards, since the pose decides how much
 * room it takes. Helper lines are traced in Show, kept in `strokes` and turned into scene objects
 * in Frame.
 */
#include "tools/content/studio.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

#include "engine/window/input.h"
#include "game/ui/localization/localization_manager.h"
#include "tools/content/comic_poses.h"
#include "tools/content/looks.h"

namespace rebloom {
namespace {

/// The least distance from `target` at which a camera sees every vertex of the subject.
float FittingDistance(const SceneObject& subject, Vec3 target, Quat rotation, Vec2 pictureSize) {
    constexpr float filledShare = 0.8f;
    constexpr float distanceToNothing = 14.0f;
    // Shrinking the tangent leaves a margin: the outermost vertex lands at 80% of the way from the
    // middle of the picture to its edge.
    const float upSlope = std::tan(glm::radians(Lens{}.fieldOfView) / 2.0f) * filledShare;
    const Vec2 slopes(upSlope * pictureSize.x / pictureSize.y, upSlope);
    float distance = 0.0f;
    for (const MeshRenderer* renderer : VisibleRenderers(subject)) {
        for (const MeshVertex& vertex : renderer->model->GetMesh().vertices) {
            const Vec3 seen = glm::conjugate(rotation) *
                              (renderer->Object().TransformPoint(vertex.position) - target);
            // In the camera's axes a vertex sits at depth `distance + seen.z`, so it fits once
            // that depth reaches its sideways offset divided by the slope. If that quotient is 5,
            // a vertex 2 beyond the target needs a distance of 3, and one 2 in front of it needs
            // 7.
            const Vec2 depths = glm::abs(Vec2(seen)) / slopes;
            distance = std::max(distance, std::max(depths.x, depths.y) - seen.z);
        }
    }
    return distance > 0.0f ? distance : distanceToNothing;
}

}  // namespace

Studio::Studio(const std::filesystem::path& contentDirectory, StudioOptions options)
    : engine({.contentDirectories = {contentDirectory}}), options(std::move(options)) {}

bool Studio::Show(const std::string& name) {
    Scene& scene = engine.GetScene();
    scene.Clear();
    std::unique_ptr<SceneObject> loaded = Load(name);
    AddGround();
    AddLanguage();
    if (!loaded) {
        return false;
    }

    // The root is switched on in any case, so a template that is itself switched off still shows.
    loaded->ForEachObject(Search::IncludeInactive, [&](SceneObject& object) {
        object.SetActive(object.IsActiveSelf() || options.showAll || &object == loaded.get());
    });
    // The strokes are traced before KeepOnlyLooks works on the subject. A bad list is reported as
    // a content problem, so that a false answer comes with an error to print.
    if (!options.gizmos.empty()) {
        const auto traced = TraceGizmos(*loaded, options.gizmos, engine.GetContent());
        if (!traced) {
            engine.GetContent()
                .ProblemsIn("--gizmos")
                .Report(fmt::format("expected {}", gizmoKinds));
            return false;
        }
        strokes = *traced;
    }
    KeepOnlyLooks(*loaded, options.samplesComic);
    const Canvas* canvas = loaded->GetComponent<Canvas>();
    // A canvas on the root decides by its space; without one, a RectTransform on the root marks a
    // piece of interface, which gets a canvas from the stand below.
    isInterface = canvas ? canvas->space != CanvasSpace::world
                         : loaded->GetComponent<RectTransform>() != nullptr;

    SceneObject& stand = scene.Create("Stand");
    if (isInterface && !canvas) {
        stand.AddComponent<RectTransform>();
        stand.AddComponent<Canvas>();
    }
    // Adopt takes over the ownership, so `subject` is a borrowed pointer into the scene and is set
    // anew by each successful Show.
    subject = &stand.Adopt(std::move(loaded));
    return true;
}

int Studio::TriangleCount() const {
    size_t corners = 0;
    for (const MeshRenderer* renderer : VisibleRenderers(*subject)) {
        // Three indices make one triangle, so 36 of them count as 12, however many vertices they
        // share.
        corners += renderer->model->GetMesh().Indices().size();
    }
    return static_cast<int>(corners / 3);
}

void Studio::Frame(Vec2 pictureSize, float time) {
    constexpr float nearShare = 0.05f;
    constexpr float farShare = 20.0f;
    engine.GetScene().Get<Input>().Resize(pictureSize);
    Camera& camera = engine.GetScene().Create("Camera").AddComponent<Camera>();
    Pose(time);

    Bounds bounds = VisibleBounds(*subject);
    // Taken before the helper lines join in, so that they can't push the ground down. A lowest
    // point of -1.5 puts the ground at -1.5, while one of 0.4 leaves it at 0.
    const float floor = std::min(bounds.min.y, 0.0f);
    if (!strokes.empty()) {
        AddGizmos();
        // The stand holds both the subject and its helper lines, so measuring the stand keeps the
        // lines in the picture too.
        bounds = VisibleBounds(*subject->Parent());
    }
    const Vec3 target = options.target.value_or(bounds.IsEmpty() ? axis::up : bounds.Center());
    const Quat rotation = Euler({options.pitch, options.yaw, 0.0f});
    const float distance = options.distance > 0.0f
                               ? options.distance
                               : FittingDistance(*subject->Parent(), target, rotation, pictureSize);
    camera.Object().SetRotation(rotation);
    camera.Object().SetPosition(target - rotation * axis::forward * distance);
    // The clip planes follow the distance, so small and huge subjects both fit between them: at a
    // distance of 10 they lie at 0.5 and 200.
    camera.nearClip = distance * nearShare;
    camera.farClip = distance * farShare;
    engine.GetScene().Root().Find("Ground")->SetPosition(axis::up * floor);
    // A frame of no length comes last, after the camera and the ground have been placed, and
    // doesn't move the pose on in time.
    engine.RunFrame(0.0f);
}

std::unique_ptr<SceneObject> Studio::Load(const std::string& name) {
    Content& content = engine.GetContent();
    // A template is cloned whole, while a model is wrapped in a new object that can render it.
    // Null means that neither could be loaded.
    if (content.IsTemplate(name)) {
        const Template<> loaded = content.LoadTemplate(name);
        return loaded ? loaded->Clone() : nullptr;
    }
    Model* model = content.LoadAsset<Model>(name);
    if (!model) {
        return nullptr;
    }
    auto object = std::make_unique<SceneObject>(name);
    object->AddComponent<MeshRenderer>().model = model;
    // The blob shadow stands in only for a model whose assembly lists no shadows of its own.
    object->AddComponent<BlobShadow>().SetEnabled(model->GetAssembly().shadows.empty());
    return object;
}

void Studio::AddGizmos() {
    constexpr float thicknessPerDistance = 0.002f;
    constexpr float distancePerSize = 2.0f;
    Bounds span;
    for (const Stroke& stroke : strokes) {
        std::ranges::for_each(stroke.points, [&](Vec3 point) { span.Add(point); });
    }
    const float distance =
        options.distance > 0.0f ? options.distance : Length(span.Size()) * distancePerSize;
    // The counter gives each set of lines a content name of its own, "studio_gizmos1" and then
    // "studio_gizmos2", so a later set doesn't reuse an earlier name.
    const std::string name = fmt::format("studio_gizmos{}", ++gizmoFiles);
    engine.GetContent().AddFile(name + ".json",
                                GizmoTemplate(strokes, distance * thicknessPerDistance));
    engine.GetScene().Instantiate(engine.GetContent().LoadTemplate(name), subject->Parent());
}

void Studio::AddGround() {
    Content& content = engine.GetContent();
    // Doubled braces come out of the formatting as single ones, and the color goes through Json so
    // that it arrives quoted and escaped. Frame finds the object by the name "Ground", so the two
    // must agree.
    content.AddFile("studio_ground.json",
                    fmt::format(R"({{"components": {{"MeshRenderer": {{"model":
        {{"shapes": [{{"plane": 2000, "at": [0, -0.02, 0], "color": {}}}]}}}}}}}})",
                                Json(options.ground).Text()));
    if (const Template<> ground = content.LoadTemplate("studio_ground")) {
        engine.GetScene().Instantiate(ground).name = "Ground";
    }
}

void Studio::AddLanguage() {
    if (const auto table =
            engine.GetContent().LoadTemplate<LocalizationManager>("game/localization")) {
        LocalizationManager::Instance = engine.GetScene().Instantiate(table);
        LocalizationManager::Instance->SetLocalization(options.language);
    }
}

void Studio::SampleComic(float time) {
    // A whole comic goes before a single frame; a subject with neither is left as it is.
    if (Comic* comic = subject->FindFirst<Comic>()) {
        ComicPose{*comic, time}.Sample();
    } else if (ComicFrame* frame = subject->FindFirst<ComicFrame>()) {
        ComicFramePose{*frame, time}.Sample();
    }
}

// Brings the subject to the wanted moment in one of three ways: a comic is sampled directly, a
// clip is set to a share of its length, and anything else is played frame by frame from the start.
void Studio::Pose(float time) {
    if (options.samplesComic) {
        SampleComic(time);
        return;
    }
    for (ParticleSystem* particles : subject->FindAll<ParticleSystem>()) {
        particles->Play();
    }
    Animator* animator = subject->FindFirst<Animator>();
    if (animator) {
        for (const auto& [name, value] : options.parameters) {
            animator->SetFloat(name, value);
        }
    }
    if (animator && !options.clip.empty()) {
        animator->SetLayerWeight(options.layer, 1.0f);
        animator->Play(options.clip, options.layer, time);
        // Advancing by nothing applies the state that was just set, and switching the animator off
        // afterwards keeps Frame's last engine frame from changing the pose.
        animator->Advance(0.0f);
        animator->SetEnabled(false);
        return;
    }
    // The test lets at least one frame run, even when `time` is 0.
    for (float passed = 0.0f; passed <= time; passed += Time::step) {
        engine.RunFrame();
    }
}

}  // namespace rebloom
