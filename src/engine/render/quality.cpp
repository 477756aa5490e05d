/*
 * Keeps one number for the whole program, 0 until set.
 */
#include "engine/render/quality.h"

namespace Quality {
namespace {

int currentLevel = 0;

}  // namespace

int Level() {
    return currentLevel;
}

void SetLevel(int level) {
    currentLevel = level;
}

}  // namespace Quality
