#include "engine/navigation/nav_mesh_surface.h"

#include <deque>
#include <future>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_rules.h"

namespace rebloom {
namespace {

/// How long a background build takes on the fixed clock.
constexpr int fixedBuildFrames = 3;

}  // namespace

/// Each build starts from the tiles of the one before it, and so first waits for that one.
struct NavMeshSurface::Builds {
    struct Pending {
        BuildNumber number;
        int64_t dueFrame;
        std::shared_future<NavTiles> tiles;

        bool IsDue(const Time& time) const {
            return time.isFixedClock
                       ? time.frame >= dueFrame
                       : tiles.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }
    };

    /// The work owns its snapshot, and shares nothing that changes with the main thread.
    void Start(std::launch when, const NavMeshSurface& surface, const NavigationRules& rules) {
        const NavSettings settings{rules.agent, surface.voxelSize, surface.tileSize};
        ++lastNumber;
        last = std::async(when, [sources = rules.CollectSources(surface.Object()), settings,
                                 link = last]() mutable {
            const auto previous = std::move(link);  // or the chain would keep every build alive
            return BuildNavTiles(sources, settings, previous.valid() ? previous.get() : NavTiles{});
        });
    }

    BuildNumber lastNumber = 0;
    std::shared_future<NavTiles> last;
    std::deque<Pending> pending;
};

REGISTER_COMPONENT(NavMeshSurface);

NavMeshSurface::NavMeshSurface()
    : builds(std::make_unique<Builds>()), mesh(std::make_unique<NavMesh>()) {}
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Build() {
    builds->Start(std::launch::deferred, *this, GetScene().Get<Navigation>().Rules());
    Land(builds->lastNumber, builds->last.get());
    builds->pending.clear();
}

NavMeshSurface::BuildNumber NavMeshSurface::BuildInBackground() {
    builds->Start(std::launch::async, *this, GetScene().Get<Navigation>().Rules());
    builds->pending.push_back(
        {builds->lastNumber, GetTime().frame + fixedBuildFrames, builds->last});
    return builds->lastNumber;
}

void NavMeshSurface::Check(Problems& problems) const {
    problems.Require(voxelSize >= 0.05f, "voxelSize", "must be at least 0.05");
    problems.Require(tileSize >= 16 && tileSize <= 256, "tileSize", "must be from 16 to 256");
}

void NavMeshSurface::Update() {
    auto& pending = builds->pending;
    for (; !pending.empty() && pending.front().IsDue(GetTime()); pending.pop_front()) {
        Land(pending.front().number, pending.front().tiles.get());
    }
}

void NavMeshSurface::Land(BuildNumber build, const NavTiles& tiles) {
    mesh->SetTiles(tiles);
    landedBuild = build;
    GetScene().Get<Navigation>().surface = this;
}

}  // namespace rebloom
