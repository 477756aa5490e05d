#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "foundation/bootstrap/singleton.h"

struct SkinItemSO {
    std::string Name;
    ::Sprite Sprite;
    ::Color Color;
    int CoinsCost = 0;
    /// To be had for a rewarded video only.
    bool RewardedOnly = false;
    /// The store product that alone unlocks it, if any.
    std::string IAPOnlyProductName;
};

/// The skins on offer; a subclass puts the chosen one on.
class SkinsSystem : public Singleton<SkinsSystem> {
public:
    /// Set in the scene.
    std::vector<SkinItemSO> Items1;

    void SkinSelected(const SkinItemSO& skin) { VirtualOnSkinSelected(skin); }

protected:
    virtual void VirtualOnSkinSelected(const SkinItemSO& /*skin*/) {}
};
