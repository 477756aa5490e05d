#include "foundation/edition/v.h"

#include "config/remote_config.h"
#include "engine/core/log.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/edition/edition_table.h"

// Like every other hook, this one does not end the run when it throws: the failure is logged, the first
// scene loads all the same, and the bootstrap's wake reports the mark that was never set.
void V::EssentialInit() {
    Log::Guarded([] {
        EssentialInitStart();
        InitAppInfo();
        EssentialInitEnd([] { return std::make_unique<::State>(); },
                         [](const std::string& url) { return std::make_shared<RemoteConfig<Config>>(url); });
    });
}

void V::InitAppInfo() {
    ApplyEditionTable(QUILLOMAR_EDITION);
    AppInfo::Init(QUILLOMAR_EDITION);
}

// Our engine has no analytics, statistics or tracking of its own, so there is no switch to turn.
void V::DisableCorevoAnalytics() {
    Log::Info("CorevoAnalytics DISABLED");
}
