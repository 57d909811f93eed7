#pragma once

#include <unordered_map>
#include <vector>

namespace rebloom {

class BlobShadow;
class Camera;
class Light;
class MeshRenderer;
class OutlineEffect;
class Painter;
class Vignette;

/// A set that is quick to walk, to join and to leave. A leaver's place goes to the last member.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (spareEntries.empty()) {
            places[&member] = members.size();
        } else {
            spareEntries.back().key() = &member;
            spareEntries.back().mapped() = members.size();
            places.insert(std::move(spareEntries.back()));
            spareEntries.pop_back();
        }
        members.push_back(&member);
    }

    /// It must be a member.
    void Remove(T& member) {
        const size_t place = places[&member];
        members[place] = members.back();
        places[members[place]] = place;
        members.pop_back();
        spareEntries.push_back(places.extract(&member));
    }

    T* First() const { return members.empty() ? nullptr : members.front(); }
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    using Places = std::unordered_map<const T*, size_t>;

    std::vector<T*> members;
    Places places;
    /// Those of leavers, so that what is switched on and off allocates nothing.
    std::vector<typename Places::node_type> spareEntries;
};

/// The scene's service that lists what there is to draw. Components enter it while they run. Of
/// cameras, lights and vignettes, only the first counts.
struct Stage {
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Vignette> vignettes;
    Roster<MeshRenderer> meshRenderers;
    Roster<BlobShadow> shadows;
    Roster<OutlineEffect> outlines;
    /// Later ones paint over earlier ones.
    std::vector<Painter*> painters;
};

}  // namespace rebloom
