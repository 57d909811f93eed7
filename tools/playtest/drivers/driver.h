#pragma once

#include <string>

namespace rebloom {

/// Plays the game. It may read any state, but acts only through pointer and key events.
class Driver {
public:
    virtual ~Driver() = default;

    /// Feeds the input of the coming frame.
    virtual void Act() = 0;
    /// What it is busy with, for the report of a run that falls short.
    virtual std::string Activity() const = 0;
};

class IdleDriver final : public Driver {
    void Act() override {}
    std::string Activity() const override { return "touching nothing"; }
};

}  // namespace rebloom
