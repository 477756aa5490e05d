#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/bootstrap/singleton.h"
#include "gameplay/themes/theme_so.h"

using ThemePtr = std::shared_ptr<const ThemeSO>;

/// The theme library. It applies the theme in force, and again whenever the key `theme` changes.
class TilesTester : public Singleton<TilesTester> {
public:
    // Set in the scene.
    ThemePtr NatureTheme;
    ThemePtr CandyTheme;
    ThemePtr Morra1Theme;
    ThemePtr Morra2Theme;
    ThemePtr Morra3Theme;
    ThemePtr Morra4Theme;
    ThemePtr CloudTheme;
    ThemePtr AbstractTheme;
    ThemePtr Monster;
    /// The themes that the key "rotating" steps through.
    std::vector<ThemePtr> Rotating;

    static const ThemeSO& theme();
    /// Dresses the player, the backdrop and the sounds; `reload` rebuilds the running level too.
    void SetupTheme(bool reload = false);
    void ReplaceSounds();
    /// Hides the backdrop objects of one theme and shows those of the other.
    static void SwitchThemeActions(const ThemeSO& oldTheme, const ThemeSO& newTheme);

    void Update() override;

protected:
    void SingletonAwake() override;

private:
    /// The key last applied.
    std::string currTheme_;
    std::optional<SoundConfig> origFlyingEnemySound_;
    std::optional<SoundConfig> origTrapWallOutSound_;
};
