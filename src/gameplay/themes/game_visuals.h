#pragma once

#include <string>
#include <vector>

#include "foundation/bootstrap/singleton.h"

struct ThemeSO;

/// Knows the theme in force, and lets the sky's colours drift with the player's height.
class GameVisuals : public Singleton<GameVisuals> {
public:
    /// Which theme the key "rotating" stands for.
    int roratingThemeIdx = 0;
    /// The sky gradient's shift for each world unit climbed.
    float PlayerYGradRatio = 0.1f;

    /// What the configuration key `theme` may name, besides "rotating", which goes through them in turn.
    static std::vector<std::string> ThemeNames();
    /// The theme that the configuration key `theme` names; throws when there is no such theme.
    const ThemeSO& Theme() const;
    /// Takes the player's height as the one that the sky is measured from.
    void LevelReady();

    void Update() override;

private:
    void RotateTheme();

    float playerStartYPos_ = 0;
};
