/*
 * Builds the field table of the shared keys and selects the edition's table in the editor.
 */
#include "config/config_base.h"

#include "config/config_type.h"
#include "foundation/edition/config.h"
#include "platform/platform.h"

const ConfigType& ConfigBase::Type() {
    using Self = ConfigBase;
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and later calls cost no rebuild.
    static const ConfigType type = ConfigType::Of<Self>({CONFIG_BASE_KEYS(CONFIG_DESCRIBE_FIELD)});
    return type;
}

const ConfigType* ConfigBase::GetSpecificConfigType() {
    return Platform::IsEditor() ? &Config::Type() : nullptr;
}
