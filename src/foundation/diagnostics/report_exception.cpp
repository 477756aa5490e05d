/*
 * Passes the suffix and the exception pointer on to the analytics unchanged.
 */
#include "foundation/diagnostics/report_exception.h"

#include "services/analytics/vantrel_analytics.h"

void ReportException(const std::string& suffix, const std::exception_ptr& failure) {
    VantrelAnalytics::Exception(suffix, failure);
}
