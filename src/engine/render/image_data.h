#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// One pixel with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    ImageData() = default;
    ImageData(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Writes a PNG file; throws when it cannot.
    void SavePng(const std::filesystem::path& path) const;
};
