#pragma once

#include <filesystem>
#include <string>

/// The player-preferences store: whole numbers, floats and texts by key, for the main thread. Changes reach
/// the disk within a second, on focus loss and at quit. Until `Open` the store lives in memory only.
namespace Preferences {

/// A getter gives `fallback` when the key is missing or holds another kind.
/// A whole number also reads as a float. A float that is a whole number reads as a whole number, and so does
/// a text that holds one written plainly ("-3"; not "+3", "03", " 3" or "3.0"), which is then kept as the
/// number.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteAll();

/// Writes pending changes now and waits for the disk. Throws when they cannot be written.
void Flush();

/// Loads `file`. A damaged one is kept aside under another name and its last good copy is used.
void Open(const std::filesystem::path& file);

/// Called every frame: hands changes that have waited long enough to a background write.
void Update(float unscaledDeltaSec);

/// True while a background write is under way.
bool IsWriting();

/// Forgets the file and every value; changes not yet flushed are dropped.
void Close();

}  // namespace Preferences
