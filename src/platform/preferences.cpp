#include "platform/preferences.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/internal/preferences_file.h"
#include "platform/number_text.h"

namespace {

/// Changes are gathered for this long, so that a burst of them costs one write.
constexpr float kWriteDelaySec = 0.5f;

struct Store {
    std::filesystem::path file;
    PreferenceMap values;
    /// The keys whose value came from the file and has neither been read as what the game asks of it nor
    /// replaced since. Only such a value can be damaged: one set since is the game's own.
    std::set<std::string> unread;
    /// The copy's value for each unread key where the file holds another of the same kind, such as one saved
    /// just before the game stopped.
    PreferenceMap copy;
    bool keptAside = false;
    bool dirty = false;
    float dirtyForSec = 0;
    std::future<void> backgroundWrite;
    bool lastWriteFailed = false;
} store;

template <typename T>
const T* Find(const std::string& key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Settle(const std::string& key) {
    store.unread.erase(key);
    store.copy.erase(key);
}

void Set(const std::string& key, const PreferenceValue& value) {
    const auto [entry, added] = store.values.try_emplace(key, value);
    store.dirty |= added || entry->second != value;
    entry->second = value;
    Settle(key);
}

/// A text that is the decimal form of a whole number exactly as it would be written, with a minus sign
/// alone before it and no leading zero.
template <typename Whole>
std::optional<Whole> WholeNumberIn(const std::string& text) {
    const std::optional<int64_t> number = NumberText::ParseLong(text);
    if (!number || std::to_string(*number) != text || !std::in_range<Whole>(*number)) return std::nullopt;
    return static_cast<Whole>(*number);
}

/// A float that is whole and within the range of `Whole`.
template <typename Whole>
std::optional<Whole> WholeNumberIn(float number) {
    // Both bounds are powers of two, and so exact floats.
    constexpr float kLimit = static_cast<float>(std::numeric_limits<Whole>::max()) + 1;
    if (std::trunc(number) != number || number < -kLimit || number >= kLimit) return std::nullopt;
    return static_cast<Whole>(number);
}

std::optional<int> AsInt(const PreferenceValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    // Other JSON tools write 3 as 3.0, and others keep it as "3".
    if (const float* number = std::get_if<float>(&value)) return WholeNumberIn<int>(*number);
    return WholeNumberIn<int>(std::get<std::string>(value));
}

std::optional<float> AsFloat(const PreferenceValue& value) {
    // Other JSON tools write 2.0 as 2.
    if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    if (const float* number = std::get_if<float>(&value)) return *number;
    // A number kept as text, written plainly: no white space or plus sign around it.
    const std::string& text = std::get<std::string>(value);
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) ||
        std::isspace(static_cast<unsigned char>(text.back())) || text.front() == '+')
        return std::nullopt;
    return NumberText::ParseFloat(text);
}

std::optional<int64_t> AsLong(const PreferenceValue& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return NumberText::ParseLong(*text);
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    return WholeNumberIn<int64_t>(std::get<float>(value));
}

/// Says that a value from the file did not read and what came in its place. The file is copied aside the
/// first time, as it was.
void ReportDamage(const std::string& key, const char* kind, std::string outcome) {
    if (!std::exchange(store.keptAside, true)) {
        try {
            outcome += "; the file was kept as " + Files::CopyAside(store.file).filename().string();
        } catch (const std::exception& error) {
            outcome += fmt::format("; the file could not be kept aside: {}", error.what());
        }
    }
    Log::Warning(fmt::format("The saved preference \"{}\" is not {}; {}", key, kind, outcome));
}

/// What the game asks of a key, told by the value that it saved there itself.
struct Kind {
    const char* name;
    bool (*reads)(const PreferenceValue& value);
};

Kind KindOf(const PreferenceValue& saved) {
    if (std::holds_alternative<int>(saved))
        return {"a whole number", [](const auto& v) { return AsInt(v).has_value(); }};
    if (std::holds_alternative<float>(saved))
        return {"a number", [](const auto& v) { return AsFloat(v).has_value(); }};
    if (NumberText::ParseLong(std::get<std::string>(saved)))
        return {"a whole number", [](const auto& v) { return AsLong(v).has_value(); }};
    return {"a text", [](const auto& v) { return std::holds_alternative<std::string>(v); }};
}

/// Where the file holds what cannot be of the copy's kind, the copy's value takes its place.
void MendFromCopy(const PreferenceMap& copy) {
    for (const auto& [key, good] : copy) {
        const auto found = store.values.find(key);
        if (found == store.values.end() || found->second == good) continue;
        const Kind kind = KindOf(good);
        if (kind.reads(found->second)) {
            store.copy.insert({key, good});
            continue;
        }
        found->second = good;
        store.dirty = true;
        ReportDamage(key, kind.name, "using the last good copy's value");
    }
}

/// The value under `key` as `read` takes it, and the value there is settled. Where an unread value does not
/// read, it is damaged: the copy's is used in its place where that reads, or else none.
template <typename T>
std::optional<T> Read(const std::string& key, std::optional<T> (*read)(const PreferenceValue&),
                      const char* kind) {
    const auto found = store.values.find(key);
    if (found == store.values.end()) return std::nullopt;
    if (std::optional<T> value = read(found->second)) {
        Settle(key);
        return value;
    }
    if (!store.unread.contains(key)) return std::nullopt;

    std::optional<T> fromCopy;
    if (const auto copy = store.copy.find(key); copy != store.copy.end() && (fromCopy = read(copy->second))) {
        const PreferenceValue good = copy->second;
        Set(key, good);
    } else {
        store.values.erase(key);
        store.dirty = true;
        Settle(key);
    }
    ReportDamage(key, kind, fromCopy ? "using the last good copy's value" : "using its default");
    return fromCopy;
}

void MarkClean() {
    store.dirty = false;
    store.dirtyForSec = 0;
}

// A failed write is tried again, and reported only the first time in a row.
void FinishBackgroundWrite() {
    if (!store.backgroundWrite.valid()) return;
    try {
        store.backgroundWrite.get();
        store.lastWriteFailed = false;
    } catch (const std::exception& error) {
        store.dirty = true;
        if (!std::exchange(store.lastWriteFailed, true))
            Log::Error(std::string("Saving failed: ") + error.what());
    }
}

}  // namespace

namespace Preferences {

int GetInt(const std::string& key, int fallback) {
    const std::optional<int> value = Read(key, AsInt, "a whole number");
    // It is stored as the number now, so that the next save writes it as one.
    if (value && Find<std::string>(key)) Set(key, *value);
    return value.value_or(fallback);
}

float GetFloat(const std::string& key, float fallback) {
    const std::optional<float> value = Read(key, AsFloat, "a number");
    if (value && Find<std::string>(key)) Set(key, *value);
    return value.value_or(fallback);
}

int64_t GetLong(const std::string& key, int64_t fallback) {
    const std::optional<int64_t> value = Read(key, AsLong, "a whole number");
    // Kept as text, which holds all 64 bits, written as its setter writes it.
    if (value) {
        const std::string* text = Find<std::string>(key);
        if (!text || *text != std::to_string(*value)) Set(key, std::to_string(*value));
    }
    return value.value_or(fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool HasKey(const std::string& key) {
    return store.values.contains(key);
}

void DeleteAll() {
    store.values.clear();
    store.unread.clear();
    store.copy.clear();
    store.dirty = true;
}

void Flush() {
    FinishBackgroundWrite();
    if (!store.dirty || store.file.empty()) return;
    PreferencesFile::Save(store.file, store.values);
    MarkClean();
}

void Open(const std::filesystem::path& file) {
    Close();
    store.values = PreferencesFile::Load(file);
    store.file = file;
    for (const auto& [key, value] : store.values) store.unread.insert(key);
    if (const std::optional<PreferenceMap> copy = PreferencesFile::ReadCopy(file)) MendFromCopy(*copy);
}

void Update(float unscaledDeltaSec) {
    if (store.dirty) store.dirtyForSec += unscaledDeltaSec;
    if (store.file.empty() || IsWriting()) return;
    FinishBackgroundWrite();
    if (store.dirtyForSec < kWriteDelaySec) return;
    store.backgroundWrite = std::async(std::launch::async, PreferencesFile::Save, store.file, store.values);
    MarkClean();
}

bool IsWriting() {
    return store.backgroundWrite.valid() &&
           store.backgroundWrite.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void Close() {
    FinishBackgroundWrite();
    store = {};
}

}  // namespace Preferences
