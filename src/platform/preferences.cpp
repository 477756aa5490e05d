#include "platform/preferences.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "platform/internal/preferences_file.h"
#include "platform/number_text.h"

namespace {

/// Changes are gathered for this long, so that a burst of them costs one write.
constexpr float kWriteDelaySec = 0.5f;

struct Store {
    std::filesystem::path file;
    PreferenceMap values;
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

void Set(const std::string& key, const PreferenceValue& value) {
    const auto [entry, added] = store.values.try_emplace(key, value);
    store.dirty |= added || entry->second != value;
    entry->second = value;
}

/// A text that is the decimal form of a whole number exactly as it would be written, with a minus sign
/// alone before it and no leading zero.
std::optional<int> WholeNumberIn(const std::string& text) {
    const std::optional<int> number = NumberText::ParseInt(text);
    if (!number || std::to_string(*number) != text) return std::nullopt;
    return number;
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
    if (const int* value = Find<int>(key)) return *value;
    // Other JSON tools write 3 as 3.0. Both bounds are exact floats.
    const float* number = Find<float>(key);
    constexpr float kIntLimit = 2147483648.0f;
    if (number && std::trunc(*number) == *number && *number >= -kIntLimit && *number < kIntLimit) {
        return static_cast<int>(*number);
    }
    // Other tools keep 3 as "3". It is stored as the number now, so that the next save writes it as one.
    if (const std::string* text = Find<std::string>(key)) {
        if (const std::optional<int> whole = WholeNumberIn(*text)) {
            Set(key, *whole);
            return *whole;
        }
    }
    return fallback;
}

float GetFloat(const std::string& key, float fallback) {
    // Other JSON tools write 2.0 as 2.
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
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
