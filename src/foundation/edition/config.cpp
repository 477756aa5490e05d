/*
 * Builds the field table once, on the first call, and hands out that same instance afterwards.
 */
#include "foundation/edition/config.h"

#include "config/config_type.h"

const ConfigType& Config::Type() {
    using Self = Config;
    static const ConfigType type =
        ConfigType::Of<Self>({CONFIG_GAME_KEYS(CONFIG_DESCRIBE_FIELD)}, ConfigBase::Type().Fields);
    return type;
}
