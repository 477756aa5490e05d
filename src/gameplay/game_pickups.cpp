/*
 * Carries out what happens when the player touches an item: a sound, a count, often an effect, and
 * a reaction of the item found at the cell. Dots, big dots and coins all pass through
 * `DotOrCoinCollected` and so share one count, while stars are counted by `StarsSystem`. A cell
 * without an item skips only the item's own reaction.
 */
#include <algorithm>
#include <cmath>

#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "gameplay/items/bouncy_spring.h"
#include "gameplay/items/breakable_blocker.h"
#include "gameplay/items/dot.h"
#include "gameplay/items/star.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/themes/theme_so.h"
#include "screens/meta/stars_system.h"
#include "services/audio/audio_system.h"

namespace {

/// The effect has no parent, so that it plays to its end even if the level closes.
void SpawnEffect(const ObjectTemplate& effect, Vec2 pos) {
    if (!effect) return;
    effect.Instantiate({.position = pos, .rotation = PlayerController::instance().currMoveQuaternion()});
}

}  // namespace

void Game::DotOrCoinCollected() {
    ++dotsCollectedInLevel;
    // Raised after the count has gone up, so that listeners see the new number.
    OnDotCollected.Raise();
}

void Game::DotCollected(Vec2 pos, Cell cell) {
    AudioSystem::Play("item-dot", {.pitch = NextDotPitch()});
    DotOrCoinCollected();
    SpawnEffect(theme().DotCollectEffect, pos);
    if (GameObject* dot = ItemAt(cell)) dot->Get<Dot>().Collected();
}

void Game::BigDotCollected(Vec2 pos) {
    AudioSystem::Play("item-candy", {.full_tone = candyCounter_.Count()});
    SpawnEffect(theme().BigDotCollectEffect, pos);
    DotOrCoinCollected();
}

void Game::CoinCollected(Vec2 pos, Cell cell) {
    // Doubling affects only the balance; the coin still counts once towards the level's dots.
    V::State().Coins.Add(DoubleCoinActive.Value() ? 2 : 1);
    AudioSystem::Play("item-coin");
    SpawnEffect(theme().CoinCollectEffect, pos);
    DotOrCoinCollected();
    if (GameObject* coin = ItemAt(cell)) coin->Destroy();
}

void Game::StarCollected(Vec2 pos, Cell cell) {
    AudioSystem::Play("item-star");
    StarsSystem::Instance().StarCollected();
    SpawnEffect(theme().StarCollectedEffect, pos);
    if (GameObject* star = ItemAt(cell)) star->Get<Star>().Collected();
}

void Game::BubbleHit(Cell cell, Vec2 /*pos*/) {
    // Bubbles draw on the same counter as dots, but their pitch stops at `MaxDotsPitch`.
    AudioSystem::Play("item-bubble", {.pitch = std::min(MaxDotsPitch, NextDotPitch())});
    if (GameObject* bubble = ItemAt(cell)) bubble->Get<BreakableBlocker>().Break();
}

float Game::NextDotPitch() {
    // The pitch grows by a constant factor: with an increase of 1.1, a count of 0 gives 1 and a
    // count of 2 gives 1.21.
    return std::pow(pitchIncrease, static_cast<float>(dotsCounter_.Count()));
}

void Game::HitSpring(Cell cell) {
    if (GameObject* spring = ItemAt(cell)) spring->Get<BouncySpring>().Bounce();
}

void Game::PlayerEnteredPortal(Cell cell) {
    const auto partner = PortalMap.find(cell);
    if (partner != PortalMap.end()) PlayerController::instance().TeleportTo(partner->second);
}
