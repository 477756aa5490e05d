/*
 * Opens libcurl at run time and looks up its functions, yielding null when it is missing.
 */
#include "platform/internal/curl_library.h"

#include <dlfcn.h>

void* CurlLibrary::Load() {
    return dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
}

void* CurlLibrary::Find(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}
