/*
 * Draws each named subject at each given time and saves the pictures as one PNG sheet. Run checks
 * the arguments, completes the studio's options, and then for every picture has the studio show
 * and frame the subject, the renderer draw the scene, and the pixels read back. ContactSheet joins
 * the results. The options are filled straight from the command line, so they must be complete
 * before the Studio is made from them.
 */
#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/window/input.h"
#include "engine/window/screen_size.h"
#include "tools/content/studio.h"
#include "tools/content/verb.h"

namespace rebloom {
namespace {

constexpr Vec2 singleSize{640.0f, 640.0f};
constexpr Vec2 sheetCellSize{360.0f, 360.0f};
constexpr float gameDistance = 36.0f;

/// Lays the pictures out in rows.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns) {
    const int width = std::ranges::max(pictures, {}, &Bitmap::width).width;
    const int height = std::ranges::max(pictures, {}, &Bitmap::height).height;
    const int count = static_cast<int>(pictures.size());
    // Fewer pictures than columns would otherwise leave empty cells at the right.
    columns = std::clamp(columns, 1, count);
    // The rows are rounded up: 5 pictures in 4 columns give (5 + 3) / 4 = 2 rows, and the fifth,
    // with i = 4, lands at column 0 of row 1.
    Bitmap sheet(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        sheet.Paste(i % columns * width, i / columns * height, pictures[i]);
    }
    return sheet;
}

class Draw : public Verb {
    Usage Describe() override {
        return {"draw",
                "Draws templates, models or views side by side into a PNG file",
                {{"names", &names, "What to draw, and last the PNG file"},
                 {"--size", &size, "Of each picture, as WxH"},
                 {"--columns", &columns, "Pictures in a row"},
                 {"--game", &asInGame, "As large as in play, on a whole screen"},
                 {"--yaw", &options.yaw, "The camera's heading; 180 shows a person's face"},
                 {"--pitch", &options.pitch, "How steeply the camera looks down"},
                 {"--distance", &options.distance, "Of the camera; 0 fits the subject"},
                 {"--at", &target, "Where the camera aims, as x,y,z"},
                 {"--ground", &options.ground, "The ground's colour"},
                 {"--language", &options.language, "Of the texts"},
                 {"--all", &options.showAll, "Also show what the template switches off"},
                 {"--gizmos", &options.gizmos, fmt::format("Also draw {}", gizmoKinds)},
                 {"--sample", &options.samplesComic,
                  "--time is a second of a comic, or a share of its frame"},
                 {"--clip", &options.clip, "The animator state to show"},
                 {"--layer", &options.layer, "That state's layer"},
                 {"--set", &parameters,
                  "Animator numbers as NAME=VALUE, such as HorizontalSpeed=1.3 for a walk"},
                 {"--time", &times,
                  "Where in the clip (0..1), or else seconds of running; a,b,c draws several"}}};
    }

    ExitCode Run(const std::filesystem::path& contentDirectory) override {
        if (names.size() < 2 || !names.back().ends_with(".png")) {
            return Fail(exitBadInput, "expected what to draw, and then a PNG file");
        }
        // Checked here so that PictureSize can later take the parsed size without asking whether
        // there is one.
        if ((!size.empty() && !ParseScreenSize(size)) || (!target.empty() && target.size() != 3)) {
            return Fail(exitBadInput, "expected --size WxH and --at x,y,z");
        }
        // The file is taken off the list, which leaves only subjects in names; both the drawing
        // loop and PictureSize count on that.
        const std::string file = std::move(names.back());
        names.pop_back();
        for (const std::string& parameter : parameters) {
            const size_t equals = parameter.find('=');
            const std::optional<float> value =
                equals == parameter.npos ? std::nullopt : ParseFloat(parameter.substr(equals + 1));
            // Refuses a missing '=', an empty name and a value that is no number.
            // HorizontalSpeed=1.3 splits at index 15 into the name and 1.3.
            if (!value || equals == 0) {
                return Fail(exitBadInput,
                            fmt::format("expected --set NAME=VALUE, not {}", parameter));
            }
            options.parameters.emplace_back(parameter.substr(0, equals), *value);
        }
        if (!target.empty()) {
            options.target = Vec3(target[0], target[1], target[2]);
        }
        // A distance given by hand wins: --game with --distance 20 stays at 20, while 0 becomes
        // 36.
        if (asInGame && options.distance == 0.0f) {
            options.distance = gameDistance;
        }

        std::string error;
        // Declared before the studio, so it is destroyed after it.
        const auto renderer = OffscreenRenderer::Open(error);
        if (!renderer) {
            return Fail(exitFailed, error);
        }
        Studio studio(contentDirectory, options);
        std::vector<Bitmap> pictures;
        for (const std::string& name : names) {
            // Times run inside names, so a row can hold one subject's course: two names at three
            // times with --columns 3 give a row for each name.
            for (const float time : times) {
                if (!studio.Show(name)) {
                    ReportErrors(studio.engine.GetContent());
                    return exitBadInput;
                }
                // The order matters: the frame sets the scene up for this size and time, drawing
                // renders it, and only then are there pixels to read.
                studio.Frame(PictureSize(studio), time);
                renderer->Draw(studio.engine.GetScene());
                pictures.push_back(renderer->ReadPixels());
            }
            fmt::print("{}: {} triangles\n", name, studio.TriangleCount());
        }
        if (!SavePng(ContactSheet(pictures, columns), file)) {
            return exitFailed;
        }
        // Errors in the content still fail the run, although the PNG has been written by then.
        return ReportErrors(studio.engine.GetContent()) ? exitBadInput : exitDone;
    }

    // An explicit size comes first, then the whole screen for play or interface, and last a size
    // that depends on the number of pictures: one name at one time gets 640 by 640, the same name
    // at two times 360 by 360 each.
    Vec2 PictureSize(const Studio& studio) const {
        if (!size.empty()) {
            return *ParseScreenSize(size);
        }
        if (asInGame || studio.ShowsInterface()) {
            return Input::defaultScreenSize;
        }
        return names.size() * times.size() > 1 ? sheetCellSize : singleSize;
    }

    std::vector<std::string> names;
    std::string size;
    int columns = 4;
    bool asInGame = false;
    std::vector<float> target;
    // Holds one time from the start, so that without --time each subject is still drawn once.
    std::vector<float> times{0.0f};
    std::vector<std::string> parameters;
    StudioOptions options;
};

REGISTER_VERB(Draw);

}  // namespace
}  // namespace rebloom
