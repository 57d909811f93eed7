/*
 * Runs particle systems on a clock that moves 0.02 seconds a frame, and checks how many particles
 * live, where they fly and how they are painted. Make puts a parent system with one child into the
 * yard's scene; a test then plays it, runs some frames and reads the parent's live particles.
 * Expected numbers come from the frame count, 50 frames being one second.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/particles/particles.h"
#include "tests/support/yard.h"

namespace rebloom {
namespace {

struct ParticleSystems : testing::Test, Yard {
    // Both arguments go inside the braces of a JSON object, so they hold bare fields with no
    // trailing comma. The child system exists even when childFields is empty, and the reference
    // returned is the parent's.
    ParticleSystem& Make(const std::string& fields, const std::string& childFields = "") {
        return *AddFromText(R"({"components": {"ParticleSystem": {)" + fields +
                            R"(}}, "children": [{"components": {"ParticleSystem": {)" +
                            childFields + "}}}]}")
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystems, EmitTheirBurstsAndRatesUpToTheLimit) {
    // Fractions of a particle are not born: 21 a second for 0.5 seconds is 10.5, so 10 join the
    // burst of 2 to make 12. A looping burst comes again each duration, at 0, 0.3, 0.6 and 0.9
    // seconds, which makes 4 times 2.
    const std::pair<std::string, size_t> countsAfterASecond[] = {
        {R"("burst": 5)", 5},
        {R"("burst": 5, "delay": 1.5)", 0},
        {R"("burst": 2, "rate": 21, "duration": 0.5)", 12},
        {R"("burst": 2, "loop": true, "duration": 0.3)", 8},
        {R"("rate": 10.5, "loop": true)", 10},
        {R"("rate": 1000, "loop": true, "maxParticles": 7)", 7},
    };
    for (const auto& [fields, count] : countsAfterASecond) {
        // A lifetime of 9 seconds outlasts the run of one second, so no death lowers the count.
        ParticleSystem& system = Make(R"("lifetime": 9, "playsWhenEnabled": true, )" + fields);
        RunFrames(50);
        EXPECT_EQ(system.LiveParticles().size(), count) << fields;
    }
}

TEST_F(ParticleSystems, PlayOutWithTheirChildrenOnceStopped) {
    ParticleSystem& system = Make("", R"("loop": true, "rate": 50, "lifetime": 0.5)");
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    RunFrames(100);
    system.Stop();
    // The parent emits nothing itself, so the child's particles decide. They last 0.5 seconds: 20
    // frames after the stop are 0.4 seconds, 30 frames are 0.6.
    RunFrames(20);
    EXPECT_TRUE(system.IsAlive());
    RunFrames(10);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    RunFrames(10);
    system.Stop();
    system.Clear();
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystems, SwitchOffOnlyWhenTheLastChildHasEnded) {
    ParticleSystem& system = Make(R"("burst": 1, "lifetime": 0.1, "deactivatesAtEnd": true)",
                                  R"("burst": 1, "lifetime": 0.5)");
    // The second round proves that a system which has switched its object off can be activated and
    // played again.
    for (int round = 0; round < 2; ++round) {
        system.Object().SetActive(true);
        system.Play();
        // After 0.4 seconds the parent's own particle is long gone, but the child's lasts until
        // 0.5, so the object must stay on until the later check at 0.6.
        RunFrames(20);
        EXPECT_TRUE(system.Object().IsActive());
        RunFrames(10);
        EXPECT_FALSE(system.Object().IsActive());
    }
}

TEST_F(ParticleSystems, BearParticlesInTheirShapeAndLeaveThemBehind) {
    ParticleSystem& system =
        Make(R"("burst": 30, "shape": {"kind": "Ring", "scale": 2, "position": [0, 1, 0]})");
    system.Object().SetPosition({10.0f, 0.0f, 0.0f});
    system.Object().SetLocalScale(3.0f);
    // A copy of the rules' generator, taken before any particle is born. Drawing equal numbers
    // from both at the end shows that the births took none from the scene's sequence.
    Random rulesBefore = scene.random;
    system.Play();
    RunFrames();
    system.Object().SetPosition(Vec3(0.0f));
    RunFrames();

    ASSERT_EQ(system.LiveParticles().size(), 30u);
    for (const Particle& particle : system.LiveParticles()) {
        // Positions are relative to Origin, so the sum is a place in the world. The ring stays
        // where it was born, at x 10 and height 1 times the object's scale 3, although the object
        // has moved to zero since.
        EXPECT_NEAR(Distance(system.Origin() + particle.Position(), {10, 3, 0}), 3.0f, 0.001f);
        EXPECT_FLOAT_EQ(particle.size, 3.0f);
    }
    EXPECT_EQ(scene.random.Next(), rulesBefore.Next());
}

// Replays each particle's motion by hand and demands exactly equal floats, so the arithmetic here
// must keep the same operations in the same order as the system's own.
TEST_F(ParticleSystems, FlyAsEachStepOfTheirMotionSays) {
    struct Flight {
        Vec3 position;
        Vec3 velocity;
        float angle;
        float spin;
        int rebounds = 0;
    };
    const std::string cases[] = {
        R"("force": [1, -18, 0], "drag": 1.5, "bounce": 0.5)",
        R"("drag": 0.7)",
        R"("force": [0, -9, 2], "bounce": 0.8, "follows": true)",
    };
    for (const std::string& fields : cases) {
        ParticleSystem& system = Make(R"("burst": 20, "lifetime": [2, 9], "speed": [2, 4],
            "shape": {"tilt": [0, 180]}, "angle": [0, 360], "spin": [-300, 300], )" +
                                      fields);
        system.Object().SetPosition({0.0f, 0.5f, 0.0f});
        system.Play();
        RunFrames();
        std::vector<Flight> flights;
        for (const Particle& particle : system.LiveParticles()) {
            flights.push_back(
                {particle.Position(), particle.Velocity(), particle.Angle(), particle.motion[3]});
        }
        // These frames take 1.2 seconds and the shortest life is 2, so no particle dies and the
        // indices of flights and particles keep matching.
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            const float seconds = scene.time.delta;
            const float keptSpeed = std::exp(-system.drag * seconds);
            // The ground at world height 0, expressed relative to the origin as the positions are.
            const float floor = -system.Origin().y;
            for (Flight& flight : flights) {
                // The angle turns by the spin from before a bounce; drag comes before force, and
                // the new velocity moves the particle. Only a falling particle rebounds, so one
                // already on its way up is not turned back down.
                flight.angle += flight.spin * seconds;
                flight.velocity = flight.velocity * keptSpeed + system.force * seconds;
                flight.position += flight.velocity * seconds;
                if (system.bounce && flight.position.y < floor && flight.velocity.y < 0.0f) {
                    flight.position.y = floor;
                    flight.velocity *= Vec3(*system.bounce, -*system.bounce, *system.bounce);
                    flight.spin *= *system.bounce;
                    ++flight.rebounds;
                }
            }
        }
        const std::span<const Particle> particles = system.LiveParticles();
        ASSERT_EQ(particles.size(), flights.size()) << fields;
        for (size_t i = 0; i < flights.size(); ++i) {
            EXPECT_EQ(particles[i].Position(), flights[i].position) << fields;
            EXPECT_EQ(particles[i].Velocity(), flights[i].velocity) << fields;
            EXPECT_EQ(particles[i].Angle(), flights[i].angle) << fields;
        }
        // Guards against a case that passes without its bounce ever being exercised.
        if (system.bounce) {
            EXPECT_TRUE(std::ranges::any_of(flights, [](const Flight& f) {
                return f.rebounds > 0;
            })) << fields;
        }
        system.Object().Destroy();
    }
}

TEST_F(ParticleSystems, PaintByAgeUntilTheyAreDestroyed) {
    ParticleSystem& system = Make(R"("burst": 1, "size": 4, "look": {
        "colors": ["#ff0000"], "sizeOverLife": "linear", "alphaOverLife": "linear"})");
    const View view({0.0f, 0.0f, -20.0f}, Yaw(0.0f), Lens{}, {540.0f, 960.0f});
    const auto paint = [&] {
        DrawList world;
        DrawList screen;
        scene.Get<Particles>().Paint({view, world, screen});
        return world;
    };
    system.Play();
    // The first frame gives birth and the other 25 bring the age to 0.5 seconds, half of the life.
    RunFrames(26);

    const DrawList halfway = paint();
    ASSERT_EQ(halfway.Vertices().size(), 4u);
    for (const DrawVertex& corner : halfway.Vertices()) {
        // Size 4 at half strength is a square 2 wide, so its corners lie 1 to either side of the
        // centre.
        EXPECT_NEAR(std::abs(corner.position.x), 1.0f, 0.01f);
        EXPECT_EQ(corner.color.g, 0.0f);
        EXPECT_NEAR(corner.color.a, 0.5f, 0.01f);
    }

    system.Object().Destroy();
    RunFrames(2);
    EXPECT_TRUE(paint().Vertices().empty());
}

}  // namespace
}  // namespace rebloom
