/*
 * Keeps an SVG as text and works on that text rather than on a parsed tree. Parse settles the view
 * box from the root tag, Recolor swaps hex colours in place, and Rasterize writes the wanted size
 * into a copy for SDL_image to draw. Recolouring therefore shows only in rasters made after it.
 */
#include "engine/render/internal/svg_document.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/render/internal/sdl_handles.h"

namespace {

constexpr auto kNone = std::string_view::npos;

/// The root element's opening tag without its closing bracket; empty when there is none.
std::string_view RootTag(std::string_view text) {
    // Without a start, the second search begins at npos and fails as well, so one test covers
    // both.
    const size_t start = text.find("<svg");
    const size_t end = text.find('>', start);
    if (end == kNone) return {};
    return text.substr(start, end - start - (text[end - 1] == '/' ? 1 : 0));
}

// The name must follow white space, so that "width" does not match inside "stroke-width". Either
// kind of quote works, and a missing attribute gives an empty view.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=", name);
    for (size_t at = tag.find(opening); at != kNone; at = tag.find(opening, at + 1)) {
        const size_t quote = at + opening.size();
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size()) continue;
        return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return {};
}

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error == std::errc()) numbers.push_back(value);
        // A failed read leaves next at the same place, so step at least one character: "24px 16"
        // gives 24 and 16.
        at = std::max(next, at + 1);
    }
    return numbers;
}

/// Reads the digits after a '#' as 0xRRGGBB.
std::optional<std::uint32_t> ParseColor(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    if (std::from_chars(begin, end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return value;
    // Spreads three digits out and doubles them: f80 becomes 0x0f0800, and times 0x11 that is
    // 0xff8800.
    return ((value & 0xf00) << 8 | (value & 0x0f0) << 4 | (value & 0x00f)) * 0x11;
}

}  // namespace

std::optional<SvgDocument> SvgDocument::Parse(std::string text) {
    const std::string_view tag = RootTag(text);
    std::vector<float> box = Numbers(Attribute(tag, "viewBox"));
    if (box.size() != 4)
        box = Numbers(fmt::format("0 0 {} {}", Attribute(tag, "width"), Attribute(tag, "height")));
    // A missing width or height leaves fewer than four numbers. Written with a negation, the test
    // turns down NaN as well.
    if (box.size() != 4 || !(box[2] > 0 && box[3] > 0) || !std::isfinite(box[2] * box[3]))
        return std::nullopt;

    SvgDocument document;
    document.viewBox_ = fmt::format("{}", fmt::join(box, " "));
    document.width_ = box[2];
    document.height_ = box[3];
    // Moved last, because the tag is a view into this text.
    document.text_ = std::move(text);
    return document;
}

void SvgDocument::Recolor(const Palette& palette) {
    if (palette.empty()) return;
    for (size_t at = text_.find('#'); at != kNone; at = text_.find('#', at + 1)) {
        if (at > 0 && text_[at - 1] == '(') continue;  // url(#id) names a gradient
        size_t length = 0;
        while (std::isalnum(static_cast<unsigned char>(text_[at + 1 + length]))) ++length;
        const auto color = ParseColor(std::string_view(text_).substr(at + 1, length));
        if (color && palette.contains(*color)) {
            // The search goes on behind this '#', so a new colour is not looked up again and a
            // palette may swap two colours.
            text_.replace(at + 1, length, fmt::format("{:06x}", palette.at(*color)));
        }
    }
}

ImageData SvgDocument::Rasterize(int width, int height) const {
    // The loader keeps the aspect ratio, which leaves a part-covered last row and so a seam between tiles.
    // Later attributes override earlier ones, so these make the drawing fill whole pixels.
    const std::string_view tag = RootTag(text_);
    std::string sized = text_;
    // The tag views text_, not the copy, so its end is turned into an offset, just before the
    // closing bracket or slash.
    sized.insert(tag.data() + tag.size() - text_.data(),
                 fmt::format(R"( width="{}" height="{}" viewBox="{}" preserveAspectRatio="none")", width,
                             height, viewBox_));

    // SDL reads straight from this string, which must stay unchanged until the source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    // Zeros ask for the drawing's own size, which the inserted attributes set.
    const SdlSurface surface(IMG_LoadSizedSVG_RW(source, 0, 0));
    SDL_RWclose(source);
    if (!surface) return {};

    ImageData image(surface->w, surface->h);
    // Brings the surface's format and row pitch to tightly packed RGBA rows.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * sizeof(Pixel));
    return image;
}
