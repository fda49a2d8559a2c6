/*
 * Runs the download as a small state machine that Update advances, with one request at a time in
 * `www`. StartDownload sorts the wanted names into stored ones, whose size is checked first, and
 * missing ones. CompareHeaders adds the outdated files to the missing ones before any file is
 * fetched. `currentAssetInDownload` indexes the header list or the file list, depending on the
 * state. `assetsInStorage` decides what counts as stored, and WriteStorageList copies it to the
 * preferences after each file stored or removed.
 */
#include "xpromo/xPromoDownloadManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/net/WebClient.h"
#include "xpromo/xPromoFileNames.h"

namespace {

using platform::PlayerPrefs;

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> SplitStorageList(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        // After the last separator find returns npos, which min cuts to the text's length. `start`
        // then becomes one more than the length and ends the loop. "a;;b" gives "a" and "b", as
        // empty pieces are skipped.
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start)
            names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// The reason a request failed, for a log line: its HTTP status, or what went wrong.
std::string ResponseCode(const platform::WebResponse& response) {
    std::string code = std::to_string(response.status);
    if (response.result != platform::WebResult::HttpError)
        code += " (" + std::string(platform::WebResultName(response.result)) + ": " +
                response.error + ")";
    return code;
}

platform::WebRequestOptions FileRequestOptions(float timeoutSeconds) {
    platform::WebRequestOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.maxBodyBytes = xPromoDownloadManager::kMaxFileBytes;
    return options;
}

}  // namespace

void xPromoDownloadManager::Log(std::string_view message) const {
    Utility::ConditionalDebugLog(DEBUG_XPROMO_DOWNLOADS, message);
}

std::optional<std::string> xPromoDownloadManager::FilePath(std::string_view name) {
    if (!xPromoFileNames::IsSafe(name))
        return std::nullopt;
    return (xPromoFileNames::StorageFolder() / std::string(name)).string();
}

void xPromoDownloadManager::Initialize() {
    assetsInStorage.clear();
    for (std::string& name : SplitStorageList(PlayerPrefs::GetString(kStorageKey))) {
        // A list edited by hand must not point anywhere outside the campaign directory.
        if (xPromoFileNames::IsSafe(name))
            assetsInStorage.push_back(std::move(name));
    }
    if (assetsInStorage.empty()) {
        Log("Files on local: None");
    } else {
        std::string files = "Files on local:";
        for (const std::string& name : assetsInStorage)
            files += " " + name;
        Log(files);
    }
    state = State::Idle;
}

void xPromoDownloadManager::StartDownload(std::string url, const std::vector<std::string>& fileNames) {
    baseUrl = std::move(url);
    // Lets go of an earlier run's request, so Update cannot take its answer for one of this run's.
    www.reset();
    std::vector<std::string> names;
    for (const std::string& name : fileNames) {
        if (!xPromoFileNames::IsSafe(name)) {
            Utility::DebugWarning("[xPromo] Refused the campaign file name \"" + name +
                                  "\": only a plain file name of at most " +
                                  std::to_string(xPromoFileNames::kMaxNameBytes) +
                                  " bytes is stored");
            continue;
        }
        // Campaigns may share a picture; listing it once avoids checking or fetching it twice.
        if (!Contains(names, name))
            names.push_back(name);
    }

    // Iterates over a copy because RemoveFromStorage erases from `assetsInStorage`.
    for (const std::string& stored : std::vector<std::string>(assetsInStorage)) {
        if (Contains(names, stored))
            continue;
        RemoveFromStorage(stored);
        Log("Asset " + stored + " was removed from local storage");
    }

    assetsToDownload.clear();
    assetsToDownloadHeader.clear();
    assetsToDownloadHeaderLen.clear();
    currentAssetInDownload = 0;
    // With a and b stored and b and c wanted, a has been removed above, b goes to the size check
    // and c straight to the download list.
    for (const std::string& name : names)
        (ExistsInStorage(name) ? assetsToDownloadHeader : assetsToDownload).push_back(name);

    // Both request methods index their list without a check, so they may be called only when it
    // has an entry left.
    if (!assetsToDownloadHeader.empty())
        RequestNextHeader();
    else if (!assetsToDownload.empty())
        RequestNextFile();
    else
        Log("Download Manager finishes. It's not necessary to download any header or file.");
}

void xPromoDownloadManager::RequestNextHeader() {
    state = State::HeaderDownloading;
    const std::string& name = assetsToDownloadHeader[currentAssetInDownload];
    Log("Downloading header asset " + name + "...");
    www = platform::WebClient::Shared().Head(UrlOf(name), FileRequestOptions(requestTimeoutSeconds));
}

void xPromoDownloadManager::RequestNextFile() {
    state = State::Downloading;
    const std::string& name = assetsToDownload[currentAssetInDownload];
    Log("Downloading asset " + name + "...");
    std::error_code error;
    // The error_code form does not throw, and a directory that already exists is no error.
    std::filesystem::create_directories(xPromoFileNames::StorageFolder(), error);
    // The body streams into a hidden file beside its place (a plain name never starts with
    // a dot), a little each frame; only a whole file is renamed into place.
    platform::WebRequestOptions options = FileRequestOptions(requestTimeoutSeconds);
    options.bodyFile = PartialPath(name);
    options.maxBytesPerSecond = kMaxBytesPerSecond;
    www = platform::WebClient::Shared().Get(UrlOf(name), options);
}

// The name is escaped so that its characters cannot alter the URL: "my pic.png" is requested as
// "my%20pic.png".
std::string xPromoDownloadManager::UrlOf(std::string_view name) const {
    return baseUrl + "/" + xPromoFileNames::UrlEncoded(name);
}

void xPromoDownloadManager::Update() {
    if (!www || (state != State::HeaderDownloading && state != State::Downloading))
        return;
    // The request moves forward through this call, so progress and completion are read after it.
    platform::WebClient::Shared().Poll();
    downloadProgress = www->DownloadProgress();
    if (!www->IsDone())
        return;
    if (state == State::HeaderDownloading)
        FinishHeader();
    else
        FinishFile();
}

void xPromoDownloadManager::FinishHeader() {
    const platform::WebResponse& response = www->Response();
    const std::string& name = assetsToDownloadHeader[currentAssetInDownload];
    // Missing files waiting in `assetsToDownload` are not fetched in this run either. Files
    // already stored stay listed and usable.
    if (!response.IsSuccess()) {
        Utility::DebugWarning("[xPromo] Cannot download header asset " + name +
                              " Response code: " + ResponseCode(response));
        www.reset();
        state = State::Idle;
        return;
    }
    // Lengths are added in the order of the names, so both lists share an index in CompareHeaders.
    // The response belongs to the request and must be read before `www` is reset.
    assetsToDownloadHeaderLen.push_back(response.contentLength);
    www.reset();
    if (++currentAssetInDownload < assetsToDownloadHeader.size()) {
        RequestNextHeader();
        return;
    }
    Log("All headers assets were downloaded");
    CompareHeaders();
}

void xPromoDownloadManager::CompareHeaders() {
    for (std::size_t i = 0; i < assetsToDownloadHeader.size(); ++i) {
        const std::string& name = assetsToDownloadHeader[i];
        // A listed file that has vanished from disk counts as 0 bytes, so it differs from any real
        // length and is fetched again. A negative server length never matches, so that file is
        // fetched too.
        const std::int64_t local = GetFileSize(name);
        const std::int64_t server = assetsToDownloadHeaderLen[i];
        if (local == server) {
            Log("Not necessary to download Asset " + name + ". Local and server length are equal.");
            continue;
        }
        Log("Asset " + name + " local len: " + std::to_string(local) +
            " server len: " + std::to_string(server) + ". Should download.");
        // Cannot add a duplicate, since the names already in this list were not in storage.
        assetsToDownload.push_back(name);
    }
    // The index now moves to the file list. After three size checks it stands at 3 and would skip
    // files or run past the end.
    currentAssetInDownload = 0;
    if (assetsToDownload.empty()) {
        Log("Finished Ok");
        // Idle and not End, because IsDone reports only runs that fetched something.
        state = State::Idle;
        return;
    }
    RequestNextFile();
}

void xPromoDownloadManager::FinishFile() {
    const std::string name = assetsToDownload[currentAssetInDownload];
    const platform::WebResponse& response = www->Response();
    // A failure does not stop the queue. If an outdated file was being replaced, its old copy
    // stays in place and listed.
    if (!response.IsSuccess()) {
        Utility::DebugWarning("[xPromo] Cannot download asset " + name +
                              " Response code: " + ResponseCode(response));
    } else {
        Store(name, response.contentLength);
    }
    www.reset();
    if (++currentAssetInDownload < assetsToDownload.size()) {
        RequestNextFile();
        return;
    }
    Log("All assets were downloaded");
    std::string files = "Stored files:";
    for (const std::string& stored : assetsInStorage)
        files += " " + stored;
    Log(files);
    Log("Finished Ok");
    // End means that the queue was worked through, not that each file arrived; ExistsInStorage
    // answers for a single file.
    state = State::End;
}

// "intro.mp4" becomes ".intro.mp4.part" in the same directory, so the rename in Store need not
// cross file systems, which rename cannot do.
std::filesystem::path xPromoDownloadManager::PartialPath(const std::string& name) {
    return xPromoFileNames::StorageFolder() / ("." + name + ".part");
}

void xPromoDownloadManager::Store(const std::string& name, std::int64_t announcedLength) {
    const std::filesystem::path partial = PartialPath(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(partial, error);
    // A negative length means that none was announced, and the size is then not compared. With
    // 1000 bytes announced, a file of 900 is deleted and an older stored copy is left alone.
    if (!error && announcedLength >= 0 && static_cast<std::int64_t>(size) != announcedLength) {
        Utility::DebugWarning("[xPromo] Asset " + name + " arrived with " + std::to_string(size) +
                              " of " + std::to_string(announcedLength) + " bytes: not stored");
        std::filesystem::remove(partial, error);
        return;
    }
    // FilePath has a value here because StartDownload lets only accepted names into the lists. The
    // rename replaces an older copy of the file.
    if (!error)
        std::filesystem::rename(partial, *FilePath(name), error);
    // Covers both a partial file whose size could not be read and a failed rename.
    if (error) {
        Utility::DebugWarning("[xPromo] Cannot store asset " + name + ": " + error.message());
        std::filesystem::remove(partial, error);
        return;
    }
    // A file fetched again is already listed and must not appear twice.
    if (!Contains(assetsInStorage, name))
        assetsInStorage.push_back(name);
    // Written only after the rename. If the program stops between the two, the file is on disk but
    // unlisted, so the next run treats it as missing and fetches it again.
    WriteStorageList();
}

void xPromoDownloadManager::WriteStorageList() {
    if (assetsInStorage.empty()) {
        PlayerPrefs::DeleteKey(kStorageKey);
    } else {
        std::string list;
        for (const std::string& name : assetsInStorage)
            list += (list.empty() ? "" : ";") + name;
        PlayerPrefs::SetString(kStorageKey, list);
    }
    // Saving on each change keeps the files stored so far known when a run is cut short.
    PlayerPrefs::Save();
}

bool xPromoDownloadManager::ExistsInStorage(std::string_view name) const {
    return Contains(assetsInStorage, name);
}

std::optional<std::string> xPromoDownloadManager::GetData(std::string_view name) const {
    const auto path = FilePath(name);
    std::optional<std::string> bytes;
    // A file that is on disk but not listed is not read. Refused, unlisted and unreadable files
    // all end in the same warning.
    if (path && ExistsInStorage(name))
        bytes = platform::Files::ReadAll(*path);
    if (!bytes)
        Utility::DebugWarning("Tried to get data from a non existent asset (" + std::string(name) +
                              ")");
    return bytes;
}

std::int64_t xPromoDownloadManager::GetFileSize(std::string_view name) const {
    const auto path = FilePath(name);
    std::error_code error;
    if (!path || !ExistsInStorage(name))
        return 0;
    const auto size = std::filesystem::file_size(*path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

void xPromoDownloadManager::RemoveFromStorage(std::string_view name) {
    if (const auto path = FilePath(name)) {
        std::error_code error;
        // The result is ignored: a file already gone should still leave the list.
        std::filesystem::remove(*path, error);
    }
    // The copy keeps the compared text steady even if `name` views one of the elements being
    // shifted.
    std::erase(assetsInStorage, std::string(name));
    WriteStorageList();
}

void xPromoDownloadManager::RemoveAllLocalFiles() {
    // Works on a copy, as each removal shrinks the list.
    for (const std::string& name : std::vector<std::string>(assetsInStorage))
        RemoveFromStorage(name);
}
