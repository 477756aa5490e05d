#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

struct ContentUpdatedEventArgs {
    std::string Content;
    /// Whether the text replaces the stored copy. A handler clears it to refuse the text.
    bool SaveToStorage = false;
};

/// A named text that comes from a stored copy, a built-in resource or an address. It never polls by itself.
class EasyRemoteFile : public Object {
public:
    enum class FetchType {
        /// Fetched and stored on construction.
        PreFetch,
        Never,
        /// Fetched by a read that finds no local copy.
        OnAccess,
    };

    /// A file with an empty `url` is never fetched. `nick` names a second resource to try, "<name>-<nick>".
    EasyRemoteFile(std::string filename, std::string url, FetchType fetchType, std::string folder = "",
                   std::string nick = "");

    /// The stored copy, else the built-in resource, else nothing.
    std::optional<std::string> TryGetContentSync();
    Task<std::optional<std::string>> TryGetContentAsync();

    /// The built-in resource alone, for a caller that finds the stored copy unusable.
    std::optional<std::string> TryGetBuiltInContent();

    /// Fetches the text and offers it to the handlers; a failure is reported and gives nothing.
    Task<std::optional<std::string>> TryFetch(bool save = true);

    /// The local text or, with `OnAccess`, a fetched one that is not stored. A failed request throws.
    Task<std::optional<std::string>> GetContentAsyncWithRemoteFetchIfMissing();

    std::string Filename;
    std::string Folder;
    std::string Url;
    /// Where the last text came from: "none", "storage", "resources" or "remote".
    std::string Source = "none";
    std::string Nick;
    /// Raised for every fetched text, before it is stored.
    Event<ContentUpdatedEventArgs&> OnRemoteContentFetched;
    /// Raised for every fetch that gives nothing, after it was reported.
    Event<> OnRemoteFetchFailed;

private:
    std::optional<std::string> StoredOrBuiltIn(std::optional<std::string> stored);

    std::string objectName_;
    FetchType fetchType_;
};
