/*
 * Finds a country code in two steps that share the CountryCode variable. CheckCountryInstant fills
 * it from the device without waiting, and LookUp later replaces it with the endpoint's outcome,
 * which it also writes to the AwsCountryCode property. RequestValue runs both steps in that order,
 * while WaitForCountryCode settles for whatever code is there first.
 */
#include "config/geo_location_utils.h"

#include <stdexcept>

#include "config/http_utils.h"
#include "engine/async/scheduler.h"
#include "foundation/async/async_loader.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/storage/json_optional.h"
#include "foundation/time/time_utils.h"
#include "platform/device.h"
#include "platform/launch_settings.h"
#include "platform/platform.h"

namespace GeoLocationUtils {
namespace {

using Code = std::optional<std::string>;

constexpr const char* GeoLocationUrl = "/";
constexpr int kTimeoutMs = 10000;
constexpr size_t kMaxCodeLength = 16;

struct GeoLocationResponse {
    Code cc;
};

// Throwing here makes the whole request fail, so AskEndpoint turns a code of 17 characters into
// ErrorCode, while one of 16 still passes.
void from_json(const Json& json, GeoLocationResponse& response) {
    response.cc = OptionalMember(json, "cc");
    // The code is stored, and goes into addresses and every beacon.
    if (response.cc && response.cc->size() > kMaxCodeLength)
        throw std::runtime_error("The country code is too long");
}

// Failures of the request or of the conversion end as ErrorCode and do not reach LookUp as
// exceptions, so LookUp gets to record its duration and outcome.
Task<Code> AskEndpoint() {
    const auto section = ProfilingUtils::ProfileSection("FetchGeo");
    const std::string host = LaunchSettings::Host("country_host");
    if (host.empty()) {
        // Playing offline is no failure to log, but listeners still expect the outcome in a later frame.
        co_await NextFrame();
        co_return ErrorCode;
    }
    try {
        co_return (co_await HttpUtils::HttpReq<GeoLocationResponse>(host + GeoLocationUrl,
                                                                    {.timeoutMs = kTimeoutMs}))
            .cc;
    } catch (const std::exception& failure) {
        DebugX::LogWarning("Failed to fetch geo location, error: " + FailureText(failure));
    }
    co_return ErrorCode;
}

// The start time is set before the wait and the duration after it, so a start without a duration
// means that the lookup is still running.
Task<Code> LookUp() {
    ccCheckStart = TimeUtils::RealtimeSinceStartup();
    CountryCode = co_await AskEndpoint();
    ccCheckDuration = TimeUtils::RealtimeSinceStartup() - ccCheckStart;
    AwsCountryCode().SetValue(CountryCode);
    co_return CountryCode;
}

AsyncLoader<Code>& Loader() {
    static AsyncLoader<Code> loader(LookUp);
    return loader;
}

}  // namespace

StringStateProperty& AwsCountryCode() {
    static StringStateProperty property("geo.aws_cc");
    return property;
}

void RequestValue() {
    CheckCountryInstant();
    Loader().RequestValue();
}

Task<Code> WaitForCountryCode() {
    // ErrorCode counts as a known code here, so a caller must be ready for "XX" on this path too.
    if (CountryCode && !CountryCode->empty()) co_return CountryCode;
    co_return co_await Loader().WaitForValue();
}

void CheckCountryInstant() {
    // Once the device has given a code, later calls change nothing. Without this, another
    // RequestValue could put the device's code over the endpoint's answer.
    if (CountryCodeViaTelephony) return;
    Code code = Platform::IsEditor() ? Code(DebugX::DeveloperCountry()) : Device::TelephonyCountry();
    if (!code) return;
    code = StringExtensions::ToUpper(*code);
    CountryCodeViaTelephony = code;
    // Only two-character codes become the country: "us" sets both variables to "US", while "usa"
    // is kept in CountryCodeViaTelephony alone.
    if (code->size() == 2) CountryCode = code;
}

}  // namespace GeoLocationUtils
