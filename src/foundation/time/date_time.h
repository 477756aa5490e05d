#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A calendar date and time of day, in ticks of 100 ns since 0001-01-01T00:00:00.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    DateTime() = default;
    /// A `Local` date takes its UTC offset from the device's time-zone rules.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    /// The wall clock in the device's time zone.
    static DateTime Now();
    static DateTime UtcNow();
    /// The UTC date that many milliseconds after the Unix epoch.
    static DateTime FromUnixTimeMs(int64_t unixTimeMs);
    /// Decodes `ToBinary`; nothing when the number is no date of the years 1 to 9999.
    static std::optional<DateTime> FromBinary(int64_t binary);
    /// Reads "yyyy-MM-dd" or "MM/dd/yyyy", optionally followed by "HH:mm" or "HH:mm:ss".
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    /// The same instant in the device's time zone; an unspecified date counts as UTC.
    DateTime ToLocalTime() const;
    /// Seconds that passed since `earlier`, also across a change of the UTC offset.
    double SecondsSince(DateTime earlier) const;

    /// The stored form: the kind in bits 62 and 63, below it the ticks (in UTC for a local date).
    int64_t ToBinary() const;
    /// "yyyy-MM-dd".
    std::string DateText() const;
    /// "HH:mm:ss".
    std::string TimeText() const;
    /// "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    /// Dates compare by their ticks, whatever their kinds.
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    int64_t UtcTicks() const { return ticks_ - utcOffsetSec_ * kTicksPerSecond; }

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    // Kept so that the repeated hour at the end of summer time still names one instant.
    int utcOffsetSec_ = 0;
};
