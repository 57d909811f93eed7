#pragma once

namespace rebloom {

class Findings;
class Location;

/// What a level's template needs before it can be played, and which a base template may still lack.
void CheckPlayable(const Location& location, Findings& findings);

}  // namespace rebloom
