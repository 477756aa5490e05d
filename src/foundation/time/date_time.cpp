/*
 * Converts dates between tick counts, Unix milliseconds, a packed 64-bit form and text. A local
 * date keeps wall-clock ticks with its UTC offset beside them, so elapsed time, zone conversion
 * and the packed form go through `UtcTicks()`, while the text methods read the wall ticks
 * directly. Text and packed numbers that name no valid date give an empty result, but Unix times
 * out of range are clamped.
 */
#include "foundation/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "foundation/helpers/string_extensions.h"
#include "foundation/time/time_utils.h"

namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01; it shifts between the tick count's day 0 and the Unix day 0
// of `<chrono>` and `time_t`.
constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDay * kTicksPerDay;
// The first tick past 9999-12-31, so range checks treat it as exclusive.
constexpr int64_t kTicksInYear10000 = 3'652'059 * kTicksPerDay;
constexpr int kKindShift = 62;
// One more than the largest value the 62 tick bits can hold; less one, it is their mask.
constexpr int64_t kTicksRange = int64_t{1} << kKindShift;

// Falls back to an offset of 0, which means UTC, when the C library can't convert the time.
int UtcOffsetSecAt(int64_t utcTicks) {
    const std::time_t unixSec = utcTicks / DateTime::kTicksPerSecond - kUnixEpochDay * kSecondsPerDay;
    std::tm local{};
    return localtime_r(&unixSec, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

/// The numbers between the separators; nothing when a piece is not made of one to four digits.
std::optional<std::vector<int>> ParseFields(std::string_view text, std::string_view separator) {
    std::vector<int> fields;
    for (const std::string& piece : StringExtensions::Split(text, separator)) {
        if (piece.empty() || piece.size() > 4 || piece.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        // `stoi` can't throw here: the piece has one to four characters, all digits.
        fields.push_back(std::stoi(piece));
    }
    return fields;
}

// A dash anywhere selects year-month-day, otherwise month/day/year: "2024-03-05" and "03/05/2024"
// both give 5 March.
std::optional<int64_t> ParseDayNumber(std::string_view text) {
    const bool yearFirst = text.find('-') != std::string_view::npos;
    const auto fields = ParseFields(text, yearFirst ? "-" : "/");
    if (!fields || fields->size() != 3) return std::nullopt;
    const int year = (*fields)[yearFirst ? 0 : 2];
    const int month = (*fields)[yearFirst ? 1 : 0];
    const int day = (*fields)[yearFirst ? 2 : 1];
    // Large values must go before the `<chrono>` types are built, since those hold a month or day
    // reliably only up to 255. Zeros and days such as 30 February are left to `ok()`.
    if (year < 1 || month > 12 || day > 31) return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay;
}

std::optional<int> ParseSecondOfDay(std::string_view text) {
    auto fields = ParseFields(text, ":");
    if (!fields || fields->size() < 2 || fields->size() > 3) return std::nullopt;
    // Supplies zero seconds for "HH:mm": "07:30" becomes 7, 30, 0 and returns 27000.
    fields->resize(3);
    const int hour = (*fields)[0], minute = (*fields)[1], second = (*fields)[2];
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return hour * 3600 + minute * 60 + second;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (kind != DateTimeKind::Local) return;
    // The offset depends on the instant and the instant on the offset; a second round settles both.
    utcOffsetSec_ = UtcOffsetSecAt(ticks);
    // `UtcTicks()` already uses the first guess here. At UTC+2, noon local is first looked up as
    // if it were 12:00 UTC, then as 10:00 UTC.
    utcOffsetSec_ = UtcOffsetSecAt(UtcTicks());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return FromUnixTimeMs(TimeUtils::UnixTimeMs());
}

DateTime DateTime::FromUnixTimeMs(int64_t unixTimeMs) {
    // A stored time may be any number; one outside the calendar becomes its first or last moment.
    constexpr int64_t kTicksPerMs = kTicksPerSecond / 1000;
    // Clamping comes before the multiplication, which could otherwise overflow. The lower bound
    // lands on tick 0, the upper on 9999-12-31 23:59:59.999.
    const int64_t ms = std::clamp(unixTimeMs, -kUnixEpochTicks / kTicksPerMs,
                                  (kTicksInYear10000 - kUnixEpochTicks) / kTicksPerMs - 1);
    return DateTime(kUnixEpochTicks + ms * kTicksPerMs, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    int64_t ticks = binary & (kTicksRange - 1);
    const uint64_t kind = static_cast<uint64_t>(binary) >> kKindShift;
    // The two top bits give 0 to 3; both 2 and 3 are decoded as local.
    if (kind < static_cast<uint64_t>(DateTimeKind::Local)) {
        if (ticks >= kTicksInYear10000) return std::nullopt;
        return DateTime(ticks, static_cast<DateTimeKind>(kind));
    }
    // A local date early in year 1 can have negative UTC ticks, which `ToBinary` wraps to the top
    // of the range. At UTC+2, midnight of 0001-01-01 is stored as `kTicksRange` - 72,000,000,000,
    // and this restores the minus.
    if (ticks > kTicksRange - kTicksPerDay) ticks -= kTicksRange;
    const DateTime local = DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    // Checked after the conversion, because the offset can carry an instant across either end of
    // the calendar.
    if (local.ticks_ < 0 || local.ticks_ >= kTicksInYear10000) return std::nullopt;
    return local;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = StringExtensions::Trim(text);
    const size_t gap = text.find_first_of(" T");
    const auto day = ParseDayNumber(text.substr(0, gap));
    // A date without a time means midnight. Once a separator is found, a valid time must follow
    // it.
    const auto second = gap == std::string_view::npos ? 0 : ParseSecondOfDay(text.substr(gap + 1));
    if (!day || !second) return std::nullopt;
    return DateTime(*day * kTicksPerDay + *second * kTicksPerSecond);
}

// Sets the fields directly instead of using the `Local` constructor, which would have to infer the
// offset from the wall time. In the repeated hour that is ambiguous, whereas here the instant is
// known.
DateTime DateTime::ToLocalTime() const {
    DateTime local;
    local.kind_ = DateTimeKind::Local;
    local.utcOffsetSec_ = UtcOffsetSecAt(UtcTicks());
    local.ticks_ = UtcTicks() + local.utcOffsetSec_ * kTicksPerSecond;
    return local;
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracts as integers first: present-day tick counts exceed what a double holds exactly.
    return static_cast<double>(UtcTicks() - earlier.UtcTicks()) / kTicksPerSecond;
}

int64_t DateTime::ToBinary() const {
    // The mask keeps the sign bits of negative UTC ticks out of the kind bits.
    const auto ticks = static_cast<uint64_t>(UtcTicks() & (kTicksRange - 1));
    return static_cast<int64_t>(static_cast<uint64_t>(kind_) << kKindShift | ticks);
}

std::string DateTime::DateText() const {
    const std::chrono::sys_days day{std::chrono::days(ticks_ / kTicksPerDay - kUnixEpochDay)};
    const std::chrono::year_month_day date(day);
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::string DateTime::TimeText() const {
    // Takes the second of the day, dropping fractions: 3725 prints as 01:02:05.
    const int64_t second = ticks_ % kTicksPerDay / kTicksPerSecond;
    return fmt::format("{:02}:{:02}:{:02}", second / 3600, second / 60 % 60, second % 60);
}

std::string DateTime::ToString() const {
    return DateText() + " " + TimeText();
}
