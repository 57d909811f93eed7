#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/render/offscreen_renderer.h"

namespace rebloom {

class Game;

/// Saves one picture of each screen that a run meets, and of each level at its start, its middle
/// and its win, and logs an error for a picture that holds black. Between those it draws now and
/// then, to find the costliest view.
class Photographer {
public:
    /// Null, with the reason in `error`, when it can't draw or can't write there.
    static std::unique_ptr<Photographer> Open(const std::filesystem::path& directory,
                                              std::string& error);

    void AfterFrame(const Game& game);
    /// Each figure is the highest seen.
    DrawStats Peak() const { return peak; }

private:
    void Take(const Game& game);
    void Draw(const Game& game);

    std::unique_ptr<OffscreenRenderer> renderer;
    std::filesystem::path directory;
    std::set<std::string> taken;
    std::string subject;
    int framesOnSubject = 0;
    DrawStats peak;
};

}  // namespace rebloom
