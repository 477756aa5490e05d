#pragma once

#include <curl/curl.h>

/// The functions of libcurl. It brings some thirty other libraries with it, which would slow every launch, so
/// it is loaded only for the first request that has a host to go to.
class CurlLibrary {
    /// First, since the members below are looked up in it.
    void* handle_ = Load();

public:
    /// False when the library is not installed; nothing may be called then.
    explicit operator bool() const { return handle_ != nullptr; }

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is the name being declared
#define CURL_FUNCTION(name) \
    decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(Find("curl_" #name))
    // NOLINTEND(bugprone-macro-parentheses)
    CURL_FUNCTION(global_init);
    CURL_FUNCTION(global_cleanup);
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_poll);
    CURL_FUNCTION(multi_info_read);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(multi_cleanup);
    CURL_FUNCTION(slist_append);
    CURL_FUNCTION(slist_free_all);
#undef CURL_FUNCTION

private:
    static void* Load();
    void* Find(const char* name) const;
};

/// Loads the library on the first call, for the rest of the run.
const CurlLibrary& Curl();
