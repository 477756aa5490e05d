#pragma once

#include <filesystem>

#include "levels/board.h"

/// Draws the whole of the level in play, whose board this is, into a PNG file. The camera stays drawn back.
void SaveLevelPicture(const Board& board, const std::filesystem::path& file);
