#pragma once

#include "synth/instrument.h"

namespace Synth {

/// Mixes one sound; `assets/audio/README.md` describes the recipe. Throws for a faulty one.
Samples Render(const Json& recipe, const Json& instruments);

}  // namespace Synth
