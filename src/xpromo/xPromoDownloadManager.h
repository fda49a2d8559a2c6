#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/WebRequest.h"
#include "services/SceneSingleton.h"
#include "services/UtilityLogging.h"

// Fetches the files the banners show into the data folder's campaign directory and keeps
// them between launches. A run (StartDownload) removes stored files no campaign names,
// checks the stored ones against the size the server announces (HEAD), and fetches those
// that differ or are missing (GET). A failed size check ends the run; a failed file is
// skipped and stays missing. A file streams into a temporary name and is renamed only
// when it arrived whole, at the announced length, so a cut connection or a crash never
// leaves a half file for a banner (and a file damaged on disk differs from the server's
// size at the next launch's check, so it is fetched again). Names that are not plain file names (xPromoFileNames) are
// refused with a warning and never touch the disk. Polled each frame; never waits.
class xPromoDownloadManager : public SceneSingleton<xPromoDownloadManager> {
public:
    enum class State { Idle = 0, HeaderDownloading = 1, Downloading = 2, End = 3 };

    static inline Utility::ConditionalDebug DEBUG_XPROMO_DOWNLOADS{true, "xPromoDownloadManager"};
    // Stored preference: the stored files' names joined by ";".
    static constexpr const char* kStorageKey = "xPromoStorage";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;
    // About 140 kB a frame at 60 Hz: a fast link never hands one frame a large burst to
    // write, and a banner's files (pictures, a short clip) still arrive within seconds.
    static constexpr std::int64_t kMaxBytesPerSecond = 8 * 1024 * 1024;

    // Replaced by the remote setting before a run.
    std::string baseUrl;
    // Of each request, the whole transfer.
    float requestTimeoutSeconds = 60.0f;

    void StartDownload(std::string url, const std::vector<std::string>& fileNames);
    bool ExistsInStorage(std::string_view name) const;
    // The stored file's bytes; nothing (with a warning) when it is not stored.
    std::optional<std::string> GetData(std::string_view name) const;
    // 0 when it is not stored.
    std::int64_t GetFileSize(std::string_view name) const;
    void RemoveFromStorage(std::string_view name);
    void RemoveAllLocalFiles();
    // A run that fetched files has finished.
    bool IsDone() const { return state == State::End; }
    State CurrentState() const { return state; }
    bool IsBusy() const { return state == State::HeaderDownloading || state == State::Downloading; }
    float DownloadProgress() const { return downloadProgress; }
    const std::vector<std::string>& AssetsInStorage() const { return assetsInStorage; }

    // Where a stored file lives; nothing for a name that is refused.
    static std::optional<std::string> FilePath(std::string_view name);

protected:
    void Initialize() override;
    void Update() override;

private:
    void RequestNextHeader();
    void RequestNextFile();
    void FinishHeader();
    void FinishFile();
    void CompareHeaders();
    // Moves a whole download into place; one of another length than announced is dropped.
    void Store(const std::string& name, std::int64_t announcedLength);
    static std::filesystem::path PartialPath(const std::string& name);
    void WriteStorageList();
    std::string UrlOf(std::string_view name) const;
    void Log(std::string_view message) const;

    State state = State::Idle;
    platform::WebRequestHandle www;
    std::vector<std::string> assetsToDownload;
    std::vector<std::string> assetsToDownloadHeader;
    std::vector<std::int64_t> assetsToDownloadHeaderLen;
    std::size_t currentAssetInDownload = 0;
    std::vector<std::string> assetsInStorage;
    float downloadProgress = 0.0f;
};
