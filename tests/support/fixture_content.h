#pragma once

#include <span>
#include <string>

namespace rebloom {

class Content;
struct PlaygroundOptions;

/// Replaces the campaign by one city of these fixture levels, and applies the options' changes.
void AddFixtureContent(Content& content, std::span<const std::string> levels,
                       const PlaygroundOptions& options);

}  // namespace rebloom
