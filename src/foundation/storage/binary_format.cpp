#include "foundation/storage/binary_format.h"

#include <cstdint>
#include <stdexcept>

namespace BinaryFormat {
namespace {

constexpr int kFormatVersion = 1;
constexpr int kMaxDepth = 64;

enum MajorType { kBytes = 2, kText = 3, kArray = 4, kMap = 5, kTag = 6 };

void Require(bool sound) {
    if (!sound) throw std::runtime_error("The binary data is damaged");
}

std::string_view Take(std::string_view& bytes, uint64_t count) {
    Require(count <= bytes.size());
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

/// Reads the number or length that the low five bits of an item's first byte announce.
uint64_t TakeArgument(std::string_view& bytes, int lowBits) {
    if (lowBits < 24) return lowBits;
    Require(lowBits < 28);
    uint64_t argument = 0;
    for (const unsigned char byte : Take(bytes, 1u << (lowBits - 24))) argument = argument << 8 | byte;
    return argument;
}

/// Steps over one item, allowing only what `Encode` writes. The library's reader recurses without limit on
/// nested items and on strings of unstated length, so it must not see those.
void SkipItem(std::string_view& bytes, int depth) {
    const auto head = static_cast<unsigned char>(Take(bytes, 1).front());
    const int type = head >> 5;
    const uint64_t argument = TakeArgument(bytes, head & 0x1F);
    Require(depth <= kMaxDepth && type != kTag);
    if (type == kBytes || type == kText) Take(bytes, argument);
    if (type != kArray && type != kMap) return;
    for (uint64_t i = 0; i < argument; ++i) {
        if (type == kMap) SkipItem(bytes, depth + 1);
        SkipItem(bytes, depth + 1);
    }
}

}  // namespace

std::string Encode(const Json& value) {
    std::string bytes;
    Json::to_cbor(Json::array({kFormatVersion, value}), bytes);
    return bytes;
}

Json Decode(std::string_view bytes) {
    std::string_view unread = bytes;
    SkipItem(unread, 0);
    Json file = Json::from_cbor(bytes);
    Require(file.is_array() && file.size() == 2);
    if (file[0] != kFormatVersion) throw std::runtime_error("The binary data has an unknown format version");
    return std::move(file[1]);
}

}  // namespace BinaryFormat
