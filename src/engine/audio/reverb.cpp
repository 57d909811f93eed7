#include "engine/audio/reverb.h"

#include <array>

namespace rebloom {
namespace {

// In samples. They are prime, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> wallDelays{1031, 1259, 1481, 1733, 1973, 2269, 2551, 2843};
constexpr std::array<std::size_t, 3> scatterDelays{149, 263, 431};
constexpr float scatter = 0.6f;
constexpr float brightness = 0.55f;  // how much of the treble survives a bounce
constexpr float outputGain = 0.3f;
constexpr float hum = 1e-12f;  // keeps a dying echo out of the slow subnormal numbers

class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples(length) {}

    float Oldest() const { return samples[position]; }

    void Push(float sample) {
        samples[position] = sample;
        position = position + 1 == samples.size() ? 0 : position + 1;
    }

    /// Smears a sound in time without colouring it.
    float AllPass(float input) {
        const float delayed = Oldest();
        const float fed = input + scatter * delayed;
        Push(fed);
        return delayed - scatter * fed;
    }

private:
    std::vector<float> samples;
    std::size_t position = 0;
};

struct Wall {
    DelayLine line;
    float reflection;
    float echo = 0.0f;
};

}  // namespace

// A feedback delay network: each wall hears the sound and every other wall.
void Reverberate(Samples& samples, float decay) {
    std::vector<DelayLine> scatterers(scatterDelays.begin(), scatterDelays.end());
    std::vector<Wall> walls;
    for (const std::size_t delay : wallDelays) {
        const float bounces = decay * sampleRate / static_cast<float>(delay);
        walls.push_back({DelayLine(delay), std::pow(0.001f, 1.0f / bounces)});
    }

    for (Vec2& sample : samples) {
        float input = 0.5f * (sample.x + sample.y) + hum;
        for (DelayLine& scatterer : scatterers) {
            input = scatterer.AllPass(input);
        }
        Vec2 heard{};
        for (std::size_t index = 0; index < walls.size(); ++index) {
            Wall& wall = walls[index];
            wall.echo += brightness * (wall.reflection * wall.line.Oldest() - wall.echo);
            (index % 2 == 0 ? heard.x : heard.y) += wall.echo;
        }
        const float shared = (heard.x + heard.y) * (2.0f / wallDelays.size());
        for (Wall& wall : walls) {
            wall.line.Push(input + wall.echo - shared);
        }
        sample = heard * outputGain;
    }
}

}  // namespace rebloom
