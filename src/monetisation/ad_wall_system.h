#pragma once

#include "engine/async/task.h"
#include "foundation/bootstrap/singleton.h"

namespace Casual {

/// The place for a wall of offers; this game has none.
class AdWallSystem final : public Singleton<AdWallSystem> {
public:
    /// Done at once.
    Task<> ShowAdWall() { return {}; }
};

}  // namespace Casual
