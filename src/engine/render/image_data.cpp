#include "engine/render/image_data.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/internal/sdl_handles.h"

void ImageData::SavePng(const std::filesystem::path& path) const {
    const SdlSurface surface = ViewAsSurface(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
    }
}
