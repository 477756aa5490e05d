/*
 * Looks up a material's named values without adding entries; an unset name falls back to opaque
 * white, an alpha of 1 or a zero offset.
 */
#include "engine/render/material.h"

namespace {

template <class T>
T ValueOr(const std::map<std::string, T>& values, const char* name, T fallback) {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

Color Material::Tint() const {
    return ValueOr(colors, kBaseColor, Colors::kWhite) *
           Colors::kWhite.WithAlpha(ValueOr(floats, kFinalAlpha, 1.0f));
}

Vec2 Material::TextureOffset() const {
    return ValueOr(offsets, kMainTexture, Vec2{0, 0});
}
