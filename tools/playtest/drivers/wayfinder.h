#pragma once

#include <optional>

#include "engine/navigation/nav_path.h"

namespace rebloom {

class Game;

/// Whether a level has let the player into that place yet.
bool IsOpenGround(const Game& game, Vec3 point);
bool IsHurtfulGround(const Game& game, Vec3 point);
bool IsHealingGround(const Game& game, Vec3 point);

/// Leads the player along navigation paths, round hurtful ground where that is worth the detour.
class Wayfinder {
public:
    explicit Wayfinder(const Game& game) : game(game) {}

    /// Chooses the way for a new trip.
    void SetOut(Vec3 from, Vec3 goal);
    /// Where to steer now. The goal may have moved a little since setting out.
    Vec3 Heading(Vec3 from, Vec3 goal);
    /// The length of the direct way in metres, hurtful ones counting several times; none for a goal
    /// that is cut off.
    std::optional<float> Cost(Vec3 from, Vec3 goal) const;

private:
    NavPath FindPath(Vec3 from, Vec3 goal, NavRoute& kept) const;

    const Game& game;
    NavRoute route;
    std::optional<Vec3> detour;
};

}  // namespace rebloom
