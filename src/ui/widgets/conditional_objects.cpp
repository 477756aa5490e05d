/*
 * Decides once, at start, whether an object stays active on this edition or system.
 */
#include "ui/widgets/conditional_objects.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/helpers/os_utils.h"

void SystemActiveGameObject::Start() {
    // The outer separators let the first and last names match whole, so "ab" is not found in
    // "abc".
    std::string names = ";" + system_names + ";";
    std::ranges::replace(names, '|', ';');
    GetObject().SetActive(names.find(";" + AppInfo::system_name + ";") != std::string::npos);
}

void OSGameObjectSetActive::Start() {
    if ((OSUtils::IsAndroid() && !Android) || (OSUtils::IsIos() && !iOS)) GetObject().SetActive(false);
}
