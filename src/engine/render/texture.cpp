/*
 * Keeps a bitmap with a log of the rows written to it. Each change adds one entry and the log's
 * length is the version, so a reader that remembers a version can ask for what came later.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <span>

namespace rebloom {
namespace {

std::atomic<uint64_t> nextId = 1;

}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : bitmap(std::move(bitmap)),
      sampling(sampling),
      id(nextId++),
      changes{{0, this->bitmap.height}} {}

Texture::Texture(int width, int height, Sampling sampling)
    : bitmap(width, height), sampling(sampling), id(nextId++) {}

void Texture::Write(int x, int y, const Bitmap& patch) {
    bitmap.Paste(x, y, patch);
    changes.push_back({y, y + patch.height});
}

void Texture::Clear() {
    std::ranges::fill(bitmap.pixels, Pixel{});
    changes.push_back({0, bitmap.height});
}

Texture::Rows Texture::ChangedSince(size_t version) const {
    // Starts inside out, so no change gives an empty range. Rows 10 to 20 and 40 to 50 join into
    // 10 to 50.
    Rows all{bitmap.height, 0};
    for (const Rows& rows : std::span(changes).subspan(version)) {
        all = {std::min(all.begin, rows.begin), std::max(all.end, rows.end)};
    }
    return all;
}

}  // namespace rebloom
