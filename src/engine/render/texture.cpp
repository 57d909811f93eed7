#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <span>

#include "engine/base/log.h"

namespace rebloom {
namespace {

std::atomic<uint64_t> nextId = 1;

}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : bitmap(std::move(bitmap)), sampling(sampling), id(nextId++) {}

void Texture::Write(int x, int y, const Bitmap& patch) {
    if (x < 0 || y < 0 || x + patch.width > bitmap.width || y + patch.height > bitmap.height) {
        Panic("a patch lies outside its texture");
    }
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width, patch.width,
                    bitmap.pixels.begin() + (y + row) * bitmap.width + x);
    }
    changes.push_back({y, y + patch.height});
}

void Texture::Clear() {
    std::ranges::fill(bitmap.pixels, Pixel{});
    changes.push_back({0, bitmap.height});
}

Texture::Rows Texture::ChangedSince(size_t version) const {
    Rows all{bitmap.height, 0};
    for (const Rows& rows : std::span(changes).subspan(version)) {
        all = {std::min(all.begin, rows.begin), std::max(all.end, rows.end)};
    }
    return all;
}

}  // namespace rebloom
