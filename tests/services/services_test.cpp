/*
 * Starts the engine with a scene that holds the infrastructure and the services alone, and can
 * answer the country lookup from the loopback server. Both StartServices and LiveIn start the
 * engine, so LiveIn can come first: the second start then keeps the running app.
 */
#include "services_test.h"

#include <cstdlib>

#include "content/scene/infrastructure.h"
#include "content/scene/services.h"
#include "engine/scene/scene.h"
#include "foundation/edition/v.h"
#include "platform/launch_settings.h"

ServicesTest::ServicesTest() {
    // The engine starts only later, in StartServices or LiveIn, so it already finds this locale.
    setenv("LC_ALL", "C", /*overwrite=*/1);
}

void ServicesTest::StartServices(const Json& config) {
    StartEngine();
    OverrideConfig(config);
    V::EssentialInit();
    Scene::Register("Services", [] {
        AddInfrastructure();
        AddServices();
    });
    Scene::Load("Services").Forget();
    Scene::EndFrame();
}

void ServicesTest::LiveIn(const std::string& country) {
    StartEngine();
    server.Answer("/", {.body = Json{{"cc", country}}.dump()});
    LaunchSettings::Set("country_host", server.Url());
}

std::vector<std::string> ServicesTest::KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}
