#pragma once

#include "tools/content/verb.h"

namespace rebloom {

class Game;

/// A verb that asks the running game. It plays on a copy of the saves, with no window.
class PlayVerb : public Verb {
protected:
    Usage Playing(std::string name, std::string help, std::vector<Argument> arguments = {});
    /// For a verb that needs a level to be playable before it asks.
    Argument LevelArgument() { return {"level", &levelName, "The name of a Level asset"}; }

private:
    virtual void Ask(Game& game) = 0;

    ExitCode Run(const std::filesystem::path& contentDirectory) final;
    ExitCode Play(const std::filesystem::path& contentDirectory,
                  const std::filesystem::path& saves);

    std::string dataDirectory;
    std::string levelName;
};

}  // namespace rebloom
