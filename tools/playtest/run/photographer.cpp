/*
 * Names what is in view after each frame, and saves a picture once that name has held long enough
 * for the view to settle. Each name gets one picture in a run. Other frames are drawn only now and
 * then, for the peak figures. AfterFrame has to be called once a frame, as it measures the
 * settling by its own calls.
 */
#include "tools/playtest/run/photographer.h"

#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/flow/location/locations.h"
#include "game/ui/exchanger/exchanger_view.h"
#include "game/ui/resident_group/resident_group_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "tools/playtest/drivers/bargains.h"
#include "tools/playtest/drivers/screens.h"
#include "tools/playtest/drivers/thumb.h"
#include "tools/playtest/run/near_black.h"

namespace rebloom {
namespace {

/// Long enough for a panel to slide in.
constexpr int framesToSettle = 28;
constexpr int framesBetweenSamples = 250;

/// The panel that has slid in over a level in play, or null.
const char* PanelName(const Game& game) {
    // When several panels are up, the first match here gives the name.
    if (std::ranges::any_of(game.ui->exchangerViews->exchangerViews, &ExchangerView::IsShown)) {
        return "exchanger";
    }
    if (CanTap(game.ui->residentGroupView->getResidentsButton.Get())) {
        return "resident_group";
    }
    return FreePerkButton(game) ? "perk_offer" : nullptr;
}

/// Empty where there is nothing worth a picture.
std::string SubjectOf(const Game& game) {
    const Screen screen = FrontScreen(game);
    if (screen.IsWin()) {
        return fmt::format("level{}_win", game.levels->current->id);
    }
    if (screen.IsPlay()) {
        // The name carries no level, so a panel is pictured once in a run and not once in each
        // level.
        if (const char* panel = PanelName(game)) {
            return panel;
        }
        // Level 3 is "level3_start" below half its progress and "level3_middle" from 0.5 on, which
        // makes two subjects of one level.
        const bool isHalfDone = game.locations->loadedLocation->CalculateProgress() >= 0.5f;
        return fmt::format("level{}_{}", game.levels->current->id, isHalfDone ? "middle" : "start");
    }
    return screen.IsSwitch() ? "" : std::string(screen.name);
}

}  // namespace

std::unique_ptr<Photographer> Photographer::Open(const std::filesystem::path& directory,
                                                 std::string& error) {
    // With an error code the failure comes back as a value and isn't thrown. A directory that
    // exists already is no failure.
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (failure) {
        error = fmt::format("{}: {}", directory.string(), failure.message());
        return nullptr;
    }
    auto photographer = std::make_unique<Photographer>();
    photographer->directory = directory;
    photographer->renderer = OffscreenRenderer::Open(error);
    // The conditional makes a new pointer from its operands, so the move has to be spelled out.
    return photographer->renderer ? std::move(photographer) : nullptr;
}

void Photographer::AfterFrame(const Game& game) {
    const std::string previous = std::exchange(subject, SubjectOf(game));
    // The frame that brings a new subject counts as 0, so the picture comes 28 frames after it.
    framesOnSubject = subject == previous ? framesOnSubject + 1 : 0;
    // The insert stands last so that a subject is marked as taken only when its picture is due.
    // One that vanishes earlier gets another chance when it comes back.
    if (!subject.empty() && framesOnSubject == framesToSettle && taken.insert(subject).second) {
        Take(game);
    } else if (game.GetTime().frame % framesBetweenSamples == 0) {
        Draw(game);
    }
}

void Photographer::Take(const Game& game) {
    Draw(game);
    const Bitmap picture = renderer->ReadPixels();
    const std::string file = subject + ".png";
    // A picture that can't be saved is still searched for black below.
    if (!SavePng(picture, directory / file)) {
        LogError("The picture of \"{}\" is lost", subject);
    }
    if (const std::optional<NearBlack> dark = FindNearBlack(picture)) {
        LogError("{} has {} pixels near black, which is no colour of ours, the first at ({}, {})",
                 file, dark->count, dark->x, dark->y);
    }
}

void Photographer::Draw(const Game& game) {
    const DrawStats stats = renderer->Draw(game.GetScene());
    // The two maxima are kept apart and may stem from different frames.
    peak.drawCalls = std::max(peak.drawCalls, stats.drawCalls);
    peak.triangles = std::max(peak.triangles, stats.triangles);
}

}  // namespace rebloom
