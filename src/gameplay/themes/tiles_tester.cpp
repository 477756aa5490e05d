/*
 * Applies the configured theme to the player, the sounds and the backdrop key. The first setup
 * waits until the player, the game and the tiles manager are awake; after that, `Update` compares
 * the configured key with the one last applied and sets up again with a reload when they differ.
 * The original sounds are kept here, so that a theme without its own can give them back.
 */
#include "gameplay/themes/tiles_tester.h"

#include "config/bound/ab_game_object_set_active.h"
#include "config/rc_base.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/edition/v.h"
#include "foundation/helpers/string_extensions.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/themes/game_visuals.h"
#include "services/audio/audio_system.h"

namespace {

/// The theme that an edition starts with; nothing for one that keeps the configured theme.
std::optional<std::string> EditionTheme(const std::string& edition) {
    if (edition == "feldrune") return "nature";
    if (edition == "sorvinta") return "cloud";
    if (edition == "tavelline") return "abstract";
    if (edition == "grumhollow") return "monster";
    if (edition == "quillomar") return V::Conf().theme2;
    return std::nullopt;
}

// Remembers the original only once, because later the current sound may be that of a theme. If one
// theme brings a clip and the next has none, the second gets the original back.
void ReplaceSound(std::string_view name, const SoundConfig& themed, std::optional<SoundConfig>& original) {
    if (!original) {
        const SoundConfig* current = AudioSystem::GetSound(name);
        // With no such sound yet, nothing is stored or replaced, and the next setup tries again.
        if (!current) return;
        original = *current;
    }
    AudioSystem::ReplaceSound(name, themed.clip ? themed : *original);
}

void ShowBackdrop(const ThemeSO& theme, bool shown) {
    if (theme.Background) theme.Background->SetActive(shown);
    if (theme.BackgroundParticleEffect) theme.BackgroundParticleEffect->SetActive(shown);
}

}  // namespace

const ThemeSO& TilesTester::theme() {
    return GameVisuals::Instance().Theme();
}

void TilesTester::SingletonAwake() {
    Singleton::SingletonAwake();
    // Precedes the callbacks below, so that the first setup already finds the edition's theme.
    if (const auto key = EditionTheme(AppInfo::system_name)) RCBase::SetValue("theme", *key);
    // Nested so that the setup runs only after all three are awake, in whichever order that
    // happens.
    PlayerController::AfterAwake(*this, [this] {
        Game::AfterAwake(*this, [this] { TilesManager::AfterAwake(*this, [this] { SetupTheme(); }); });
    });
}

void TilesTester::Update() {
    if (V::Conf().theme != currTheme_) SetupTheme(true);
}

void TilesTester::SetupTheme(bool reload) {
    // Set first, so that an unknown key is reported once and not in every frame.
    currTheme_ = V::Conf().theme;
    // Throws for an unknown key before anything is changed, so the player and the sounds keep
    // their former look.
    const ThemeSO& look = theme();
    // A value of nothing but blanks counts as empty and leaves the configured backdrop alone.
    if (!StringExtensions::Trim(look.background_val).empty()) {
        RCBase::SetValue("background", look.background_val);
    }
    PlayerController::instance().AssignPlayerVisual(look.Player, look.PlayerTrail);
    ReplaceSounds();
    ABGameObjectSetActive::AwakeAll();
    // The rebuild's result is not awaited, so the level may still be loading when this returns.
    if (reload) Game::Instance().LevelDataUpdated().Forget();
}

void TilesTester::ReplaceSounds() {
    ReplaceSound("enemy-flying-touch", theme().FlyingEnemySound, origFlyingEnemySound_);
    ReplaceSound("spikes-out", theme().TrapWallOutSound, origTrapWallOutSound_);
}

void TilesTester::SwitchThemeActions(const ThemeSO& oldTheme, const ThemeSO& newTheme) {
    // Hiding comes first, so that an object used by both themes ends up shown.
    ShowBackdrop(oldTheme, false);
    ShowBackdrop(newTheme, true);
}
