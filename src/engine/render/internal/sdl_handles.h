/*
 * Gives SDL objects owners that free them when they go out of scope, and lends image pixels to SDL
 * as a surface. A texture's owner must go before its renderer's, since SDL frees a renderer's
 * textures along with it.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/image_data.h"

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlWindow = std::unique_ptr<SDL_Window, SdlDeleter>;

/// A surface over the image's own pixels, for SDL calls that only read them.
inline SdlSurface ViewAsSurface(const ImageData& image) {
    // SDL neither copies nor frees these pixels, so the image must outlive the surface and keep
    // its buffer.
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * sizeof(Pixel),
                                                         SDL_PIXELFORMAT_RGBA32));
}
