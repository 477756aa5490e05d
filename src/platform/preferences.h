#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// The player-preferences store: whole numbers, floats and texts by key, for the main thread. Changes reach
/// the disk within a second, on focus loss and at quit. Until `Open` the store lives in memory only.
namespace Preferences {

/// A getter gives `fallback` when the key is missing or holds what does not read as the kind asked for.
/// A whole number also reads as a float, and so does a text that holds a number written plainly. A float that
/// is a whole number reads as a whole number, and so does a text that holds one written as it would be ("-3";
/// not "+3", "03", " 3" or "3.0"). Such a text is then kept as the number.
///
/// A value read from the file that does not read is damaged: the last good copy's value for that key is taken
/// in its place where it reads, or else the key is dropped, and one line is logged. The file is copied aside
/// the first time. A value set since is the game's own, and gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
/// A 64-bit whole number, kept as text, with white space around it or not; a number in its place reads too.
/// Either is then kept as `std::to_string` writes it.
int64_t GetLong(const std::string& key, int64_t fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteAll();

/// Writes pending changes now and waits for the disk. Throws when they cannot be written.
void Flush();

/// Loads `file`. A damaged one is kept aside under another name and its last good copy is used. So is the
/// copy's value wherever the file holds one that cannot be of the same kind: a text that is no number where
/// the copy has a number, or a fraction where it has a whole number.
void Open(const std::filesystem::path& file);

/// Called every frame: hands changes that have waited long enough to a background write.
void Update(float unscaledDeltaSec);

/// True while a background write is under way.
bool IsWriting();

/// Forgets the file and every value; changes not yet flushed are dropped.
void Close();

}  // namespace Preferences
