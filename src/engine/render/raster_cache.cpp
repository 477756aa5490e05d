#include "engine/render/raster_cache.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/async/worker.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace RasterCache {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kMagic = 0x53415251;  // "QRAS" on disk
/// Goes up whenever what a drawing turns into changes: the rasteriser, the margins or this layout.
constexpr std::uint32_t kFormatVersion = 2;
constexpr std::string_view kExtension = ".raster";
constexpr std::string_view kPartExtension = ".part";
/// A file being written by a game that has died is removed once it is this old.
constexpr auto kAbandonedPartAge = std::chrono::hours(1);
/// Pruning stops at this share of the budget, so that it does not run again at every start.
constexpr std::int64_t kPrunedToPercent = 75;

struct Header {
    std::uint32_t magic = kMagic;
    std::uint32_t version = kFormatVersion;
    std::uint64_t fingerprint = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint64_t checksum = 0;
};
static_assert(sizeof(Header) == 32 && std::has_unique_object_representations_v<Header>);

/// Held rasters made ahead beyond this are dropped, the oldest first; they are still read from disk.
constexpr std::int64_t kAheadBudgetBytes = std::int64_t{24} << 20;

/// A raster asked for ahead; it has pixels once it is made.
struct Ahead {
    std::uint64_t serial = 0;
    /// On the real-time clock.
    double askedAtSec = 0;
    bool isMade = false;
    ImageData image;
};

fs::path folder;
std::atomic<bool> reportedDamage = false;
std::atomic<bool> reportedNotAFile = false;
std::atomic<bool> reportedWriteFailure = false;
std::atomic<std::uint64_t> partsStarted = 0;

/// Guards the four below, which the worker fills and the main thread empties.
std::mutex aheadMutex;
std::unordered_map<std::uint64_t, Ahead> ahead;
std::int64_t aheadBytes = 0;
std::uint64_t aheadAsked = 0;
int aheadOnTheirWay = 0;

std::uint64_t Fnv1a(std::uint64_t hash, const void* bytes, std::size_t size) {
    const auto* at = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ at[i]) * 0x100000001b3;
    return hash;
}

/// Four lanes of eight bytes, so that the multiplications overlap: a few megabytes take well under a
/// millisecond.
std::uint64_t Checksum(const ImageData& image) {
    constexpr std::size_t kLanes = 4;
    constexpr std::size_t kStride = kLanes * sizeof(std::uint64_t);
    const std::size_t bytes = image.pixels.size() * sizeof(Pixel);
    const auto* data = reinterpret_cast<const unsigned char*>(image.pixels.data());
    std::array<std::uint64_t, kLanes> lanes{bytes, 1, 2, 3};
    std::size_t at = 0;
    for (; at + kStride <= bytes; at += kStride) {
        std::array<std::uint64_t, kLanes> words;
        std::memcpy(words.data(), data + at, kStride);
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            lanes[lane] = std::rotl(lanes[lane] ^ words[lane], 29) * 0x9e3779b97f4a7c15;
    }
    return Fnv1a(Fnv1a(0, lanes.data(), sizeof(lanes)), data + at, bytes - at);
}

/// Closes its descriptor with the scope; a negative one stands for a failed open.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    /// False, with `errno` set, when the last bytes could not be written.
    bool Close() { return close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// False at an error or at the end of the file, before all those bytes came.
bool ReadAll(const OpenFile& file, void* into, std::size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t count = read(file.Get(), at, size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        at += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

/// False, with `errno` set, when the system refused some of the bytes.
bool WriteAll(const OpenFile& file, const void* bytes, std::size_t size) {
    const auto* at = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t count = write(file.Get(), at, size);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        at += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

fs::path PathOf(const fs::path& root, std::uint64_t fingerprint) {
    return root / fmt::format("{:016x}{}", fingerprint, kExtension);
}

void ReportDamage(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    if (!reportedDamage.exchange(true))
        Log::Warning(fmt::format("The cached raster {} was damaged; it is made again", path.string()));
}

/// Once a run; such an entry, a FIFO or a device, is neither read nor deleted.
void ReportNotAFile(const fs::path& path) {
    if (!reportedNotAFile.exchange(true))
        Log::Warning(
            fmt::format("The cached raster {} is not a regular file and is passed over", path.string()));
}

void ReportWriteFailure(const fs::path& root, std::error_code error) {
    if (!reportedWriteFailure.exchange(true)) {
        Log::Warning(fmt::format("Rasters cannot be kept in {} ({}); they are made anew in each run",
                                 root.string(), error.message()));
    }
}

void Write(const fs::path& root, std::uint64_t fingerprint, const ImageData& image) {
    std::error_code error;
    fs::create_directories(root, error);
    if (error) return ReportWriteFailure(root, error);
    const fs::path part =
        root / fmt::format("{:016x}.{}.{}{}", fingerprint, getpid(), partsStarted++, kPartExtension);
    const Header header{.fingerprint = fingerprint,
                        .width = image.width,
                        .height = image.height,
                        .checksum = Checksum(image)};
    OpenFile file(open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.IsOpen()) return ReportWriteFailure(root, LastError());
    // The failing call's own reason, so that a full disk or a locked folder is named as such.
    if (!WriteAll(file, &header, sizeof(header)) ||
        !WriteAll(file, image.pixels.data(), image.pixels.size() * sizeof(Pixel)) || !file.Close())
        error = LastError();
    if (!error) fs::rename(part, PathOf(root, fingerprint), error);
    if (!error) return;
    std::error_code ignored;
    fs::remove(part, ignored);
    ReportWriteFailure(root, error);
}

/// Deletes what is left of interrupted writes, and the rasters used longest ago while there are too many.
void Prune(const fs::path& root, std::int64_t budgetBytes) {
    std::error_code error;
    std::vector<std::tuple<fs::file_time_type, std::int64_t, fs::path>> kept;
    std::int64_t total = 0;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : fs::directory_iterator(root, error)) {
        std::error_code entryError;
        const auto written = entry.last_write_time(entryError);
        if (entryError || !entry.is_regular_file(entryError)) continue;
        const fs::path& path = entry.path();
        if (path.extension() == kPartExtension && now - written > kAbandonedPartAge) {
            fs::remove(path, entryError);
        } else if (path.extension() == kExtension) {
            const auto size = static_cast<std::int64_t>(entry.file_size(entryError));
            if (entryError) continue;
            kept.emplace_back(written, size, path);
            total += size;
        }
    }
    if (total <= budgetBytes) return;
    std::ranges::sort(kept);
    for (const auto& [written, size, path] : kept) {
        if (total <= budgetBytes * kPrunedToPercent / 100) break;
        if (fs::remove(path, error)) total -= size;
    }
}

std::int64_t BytesOf(const ImageData& image) {
    return static_cast<std::int64_t>(image.pixels.size() * sizeof(Pixel));
}

/// On the worker thread, once the raster is made or has failed, which leaves it empty.
void Hold(std::uint64_t fingerprint, ImageData image) {
    const std::lock_guard lock(aheadMutex);
    --aheadOnTheirWay;
    const auto found = ahead.find(fingerprint);
    if (found == ahead.end()) return;
    const std::int64_t bytes = BytesOf(image);
    if (image.IsEmpty() || bytes > kAheadBudgetBytes) {
        ahead.erase(found);
        return;
    }
    while (aheadBytes + bytes > kAheadBudgetBytes) {
        auto oldest = ahead.end();
        for (auto at = ahead.begin(); at != ahead.end(); ++at) {
            if (at->second.isMade && (oldest == ahead.end() || at->second.serial < oldest->second.serial))
                oldest = at;
        }
        aheadBytes -= BytesOf(oldest->second.image);
        ahead.erase(oldest);
    }
    aheadBytes += bytes;
    found->second.isMade = true;
    found->second.image = std::move(image);
}

/// Any thread.
std::optional<ImageData> Read(const fs::path& root, std::uint64_t fingerprint, Cell size) {
    const fs::path path = PathOf(root, fingerprint);
    // Without O_NONBLOCK, opening a FIFO waits for a writer, and a signal does not end that wait.
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) return std::nullopt;
    struct stat status{};
    if (fstat(file.Get(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        ReportNotAFile(path);
        return std::nullopt;
    }

    Header header;
    const Header expected{.fingerprint = fingerprint, .width = size.x, .height = size.y};
    if (!ReadAll(file, &header, sizeof(header)) ||
        std::tie(header.magic, header.version, header.fingerprint, header.width, header.height) !=
            std::tie(expected.magic, expected.version, expected.fingerprint, expected.width,
                     expected.height)) {
        ReportDamage(path);
        return std::nullopt;
    }
    ImageData image(size.x, size.y);
    char beyond = 0;
    if (!ReadAll(file, image.pixels.data(), image.pixels.size() * sizeof(Pixel)) ||
        read(file.Get(), &beyond, 1) != 0 || Checksum(image) != header.checksum) {
        ReportDamage(path);
        return std::nullopt;
    }
    // Pruning goes by the time of the last use.
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    return image;
}

}  // namespace

void SetFolder(const std::filesystem::path& newFolder, std::int64_t budgetBytes) {
    folder = newFolder;
    reportedDamage = false;
    reportedNotAFile = false;
    reportedWriteFailure = false;
    if (!folder.empty()) Worker::Submit([root = folder, budgetBytes] { Prune(root, budgetBytes); });
}

std::uint64_t Fingerprint(std::string_view text, Cell pixels) {
    const std::array<std::uint32_t, 5> sizes{
        kFormatVersion,
        SDL_IMAGE_MAJOR_VERSION * 10000u + SDL_IMAGE_MINOR_VERSION * 100u + SDL_IMAGE_PATCHLEVEL,
        static_cast<std::uint32_t>(pixels.x), static_cast<std::uint32_t>(pixels.y), sizeof(Pixel)};
    const std::uint64_t hash = Fnv1a(0xcbf29ce484222325, sizes.data(), sizeof(sizes));
    return Fnv1a(hash, text.data(), text.size());
}

std::optional<ImageData> Find(std::uint64_t fingerprint, Cell size) {
    if (folder.empty()) return std::nullopt;
    return Read(folder, fingerprint, size);
}

void Keep(std::uint64_t fingerprint, ImageData image) {
    if (folder.empty()) return;
    Worker::Submit(
        [root = folder, fingerprint, image = std::move(image)] { Write(root, fingerprint, image); });
}

void RasterizeAhead(std::uint64_t fingerprint, Cell size, std::function<ImageData()> rasterize) {
    {
        const std::lock_guard lock(aheadMutex);
        if (!ahead.try_emplace(fingerprint, Ahead{.serial = aheadAsked + 1, .askedAtSec = Time::Realtime()})
                 .second)
            return;
        ++aheadAsked;
        ++aheadOnTheirWay;
    }
    Worker::Submit([root = folder, fingerprint, size, rasterize = std::move(rasterize)] {
        ImageData image;
        try {
            if (auto kept = root.empty() ? std::nullopt : Read(root, fingerprint, size)) {
                image = std::move(*kept);
            } else {
                image = rasterize();
                if (!image.IsEmpty() && !root.empty()) Write(root, fingerprint, image);
            }
        } catch (...) {
            Hold(fingerprint, {});
            throw;
        }
        Hold(fingerprint, std::move(image));
    });
}

std::optional<ImageData> TakeAhead(std::uint64_t fingerprint) {
    std::unique_lock lock(aheadMutex);
    auto found = ahead.find(fingerprint);
    if (found == ahead.end()) return std::nullopt;
    if (!found->second.isMade) {
        lock.unlock();
        Worker::WaitUntilIdle();
        lock.lock();
        found = ahead.find(fingerprint);
        if (found == ahead.end() || !found->second.isMade) return std::nullopt;
    }
    ImageData image = std::move(found->second.image);
    aheadBytes -= BytesOf(image);
    ahead.erase(found);
    return image;
}

void ForgetAheadAskedBefore(double seconds) {
    const std::lock_guard lock(aheadMutex);
    std::erase_if(ahead, [seconds](const auto& entry) {
        const Ahead& held = entry.second;
        if (!held.isMade || held.askedAtSec >= seconds) return false;
        aheadBytes -= BytesOf(held.image);
        return true;
    });
}

bool IsRasterizingAhead() {
    const std::lock_guard lock(aheadMutex);
    return aheadOnTheirWay > 0;
}

}  // namespace RasterCache
