/*
 * Reads a named text from local sources first and can bring in a newer one over HTTP. Both
 * TryGetContent methods end in StoredOrBuiltIn, which prefers the stored copy and falls back to
 * the resources. TryFetch shows a fetched text to the handlers and then saves it under
 * objectName_, where the next read finds it. Source is updated along the way.
 */
#include "config/easy_remote_file.h"

#include <filesystem>

#include "config/http_utils.h"
#include "foundation/storage/storage_utils.h"
#include "platform/resources.h"
#include "services/analytics/vantrel_analytics.h"

// objectName_ drops only the last extension: folder "conf" and file "levels.v2.json" give
// "conf/levels.v2". Its initializer reads the members Folder and Filename, as the parameters have
// been moved from by then; both are declared before it and so are ready.
EasyRemoteFile::EasyRemoteFile(std::string filename, std::string url, FetchType fetchType, std::string folder,
                               std::string nick)
    : Filename(std::move(filename)),
      Folder(std::move(folder)),
      Url(std::move(url)),
      Nick(std::move(nick)),
      objectName_(std::filesystem::path(Folder) / std::filesystem::path(Filename).replace_extension()),
      fetchType_(Url.empty() ? FetchType::Never : fetchType) {
    if (fetchType_ == FetchType::PreFetch) TryFetch().Forget();
}

std::optional<std::string> EasyRemoteFile::TryGetContentSync() {
    return StoredOrBuiltIn(StorageUtils::LoadStringSync(objectName_));
}

Task<std::optional<std::string>> EasyRemoteFile::TryGetContentAsync() {
    co_return StoredOrBuiltIn(co_await StorageUtils::LoadStringAsync(objectName_));
}

// The plain name wins over the one with Nick. When neither exists, Source keeps its earlier value.
std::optional<std::string> EasyRemoteFile::TryGetBuiltInContent() {
    std::optional<std::string> text = Resources::LoadText(objectName_);
    if (!text && !Nick.empty()) text = Resources::LoadText(objectName_ + "-" + Nick);
    if (text) Source = "resources";
    return text;
}

Task<std::optional<std::string>> EasyRemoteFile::TryFetch(bool save) {
    // No address is not a failure, so neither event is raised.
    if (Url.empty()) co_return std::nullopt;
    // A handler may destroy this file.
    const Ref<EasyRemoteFile> self = this;
    try {
        const std::string text = co_await HttpUtils::HttpReq<std::string>(Url);
        // The handlers get a copy of the text. Changing Content therefore alters neither what is
        // stored nor what is returned; only SaveToStorage has an effect here.
        ContentUpdatedEventArgs args{text, save};
        OnRemoteContentFetched.Raise(args);
        if (self && args.SaveToStorage) {
            StorageUtils::SaveStringSync(text, objectName_);
            Source = "remote";
        }
        co_return text;
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception("EasyRemoteFile.TryFetch", failure);
    }
    // Checked again because the exception may come after a handler has run.
    if (self) OnRemoteFetchFailed.Raise();
    co_return std::nullopt;
}

Task<std::optional<std::string>> EasyRemoteFile::GetContentAsyncWithRemoteFetchIfMissing() {
    std::optional<std::string> text = co_await TryGetContentAsync();
    if (!text && fetchType_ == FetchType::OnAccess) {
        // The result is not stored, so the next read without a local copy sends a new request.
        text = co_await HttpUtils::HttpReq<std::string>(Url);
        Source = "remote";
    }
    co_return text;
}

std::optional<std::string> EasyRemoteFile::StoredOrBuiltIn(std::optional<std::string> stored) {
    if (!stored) return TryGetBuiltInContent();
    Source = "storage";
    return stored;
}
