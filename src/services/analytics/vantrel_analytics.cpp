/*
 * Passes events to BeaconSender with their severity and the default module, and holds the helpers
 * that turn exceptions into bags and merge bags. Exception goes through Describe and then Error,
 * so it shares Error's extra route for the time before the sender is activated.
 */
#include "services/analytics/vantrel_analytics.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "foundation/async/async_utils.h"
#include "foundation/bootstrap/v_base.h"
#include "foundation/helpers/type_name.h"
#include "services/analytics/beacon_sender.h"

namespace VantrelAnalytics {

void Info(const std::string& eventName, Json data, bool urgent) {
    BeaconSender::TrackBeacon("info", eventName, std::move(data), BeaconSender::DEFAULT_MODULE, urgent);
}

void Warn(const std::string& eventName, Json data, bool urgent) {
    BeaconSender::TrackBeacon("warn", eventName, std::move(data), BeaconSender::DEFAULT_MODULE, urgent);
}

void Error(const std::string& eventName, Json data, bool urgent) {
    if (!BeaconSender::IsActivated()) {
        // The name is captured by copy because the task may run after this call has returned. The
        // debug beacon carries the name only, not the data.
        AsyncUtils::SwitchToMainThread([eventName] { VBase::SendDebugBeacon(eventName, "error"); });
    }
    BeaconSender::TrackBeacon("error", eventName, std::move(data), BeaconSender::DEFAULT_MODULE, urgent);
}

void Exception(const std::string& eventNameSuffix, const std::exception_ptr& ex) {
    Error("ex." + eventNameSuffix, {{"err", Describe(ex)}});
}

void Exception(const std::string& eventNameSuffix, const std::exception& ex) {
    Error("ex." + eventNameSuffix, {{"err", Describe(ex)}});
}

Json Describe(const std::exception_ptr& ex) {
    // A null pointer must be caught here, since rethrowing it is undefined. It yields a null
    // "err".
    if (!ex) return {};
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& failure) {
        return Describe(failure);
    } catch (...) {
        // A thrown value such as an int has no std::exception to ask, so its class name is null.
        return {{"ClassName", nullptr}, {"Message", Log::Describe(ex)}};
    }
}

Json Describe(const std::exception& ex) {
    return {{"ClassName", SimpleTypeName(typeid(ex))}, {"Message", ex.what()}};
}

Json Merge(Json first, const Json& second) {
    if (first.is_null()) first = Json::object();
    if (!first.is_object() || !(second.is_object() || second.is_null())) {
        throw std::invalid_argument("A property bag must be an object or null");
    }
    // Merging {a:1, b:2} with {b:3} gives {a:1, b:3}. Nested objects are replaced whole.
    if (second.is_object()) first.update(second);
    return first;
}

Json MergeAll(std::initializer_list<Json> all) {
    Json merged;
    for (const Json& bag : all) {
        if (!bag.is_null()) merged = merged.is_null() ? bag : Merge(std::move(merged), bag);
    }
    return merged;
}

}  // namespace VantrelAnalytics
