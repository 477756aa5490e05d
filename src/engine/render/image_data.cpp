/*
 * Encodes a picture as PNG and streams the bytes into a file as the encoder delivers them.
 */
#include "engine/render/image_data.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

void ImageData::SavePng(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
    };
    // A failed open or write leaves the stream in an error state, which the flush then reports
    // along with its own failure.
    if (!stbi_write_png_to_func(write, &file, width, height, sizeof(Pixel), pixels.data(), 0) ||
        !file.flush())
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}
