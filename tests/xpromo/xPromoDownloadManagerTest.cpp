/*
 * Runs the download manager against a loopback HTTP server and checks which requests it sent,
 * which files it left on disk and which names it saved in PlayerPrefs. A test may first store
 * files as an earlier run would have, then creates the manager and calls Run(), which starts the
 * download and ticks the app until the manager is no longer busy. The server handles requests on
 * its own threads, so its request log sits behind a mutex. Disk and PlayerPrefs outlive a single
 * test, so the fixture wipes both before and after each one.
 */
#include "xpromo/xPromoDownloadManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "services/GlobalSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/SceneTest.h"
#include "support/WebPolling.h"
#include "xpromo/xPromoFileNames.h"

using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;
using State = xPromoDownloadManager::State;

namespace {

// A campaign file server: the files it holds, what it was asked for, and a few files
// that misbehave ("slow.mp4" never answers, "cut.png" hangs up half-way, "gone.png" and
// HEADs of "nohead.png" are 404s).
class FileServer {
public:
    std::map<std::string, std::string> files = {{"logo.png", std::string(300, 'L')},
                                                {"shot.jpg", std::string(500, 'S')},
                                                {"clip.mp4", std::string(900, 'V')},
                                                {"nohead.png", "N"}};

    FileServer() {
        // httplib passes HEAD requests to Get handlers too, so this one route serves both the size
        // check and the download, and Serve() tells them apart by the method. It is registered
        // before Start(), so no request can arrive ahead of it.
        server.Routes().Get(R"(/files/(.+))", [this](const httplib::Request& req,
                                                     httplib::Response& res) { Serve(req, res); });
        server.Start();
    }

    std::string Url() const { return server.Url("/files"); }
    std::vector<std::string> Requests() {
        // The caller gets a copy made under the lock, because a handler thread may be appending at
        // the same moment.
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        {
            // Logging comes before answering, so requests that hang or fail are recorded too. The
            // inner block releases the lock before HoldUntilShutdown(); otherwise Requests() would
            // block for as long as the slow request is held.
            std::lock_guard lock(_mutex);
            _requests.push_back(req.method + " " + name);
        }
        if (name == "slow.mp4") {
            server.HoldUntilShutdown();
            return;
        }
        if (name == "cut.png") {
            // The headers announce 1000 bytes with status 200. The first call, at offset 0,
            // delivers 4 of them; the next call comes at offset 4 and returns false, which makes
            // httplib drop the connection.
            res.set_content_provider(1000, "image/png",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset > 0)
                                             return false;
                                         sink.write("half", 4);
                                         return true;
                                     });
            return;
        }
        const auto found = files.find(name);
        // A GET of "nohead.png" still succeeds, so a test can make the size check fail without
        // making the file itself unavailable.
        if (found == files.end() || (name == "nohead.png" && req.method == "HEAD")) {
            res.status = 404;
            return;
        }
        // For a HEAD request httplib sends the length of this content but no body, and that length
        // is what a stored file is compared with.
        res.set_content(found->second, "application/octet-stream");
    }

public:
    LoopbackHttpServer server;

private:
    std::mutex _mutex;
    std::vector<std::string> _requests;
};

class xPromoDownloadManagerTest : public testsupport::SceneTest {
protected:
    xPromoDownloadManagerTest() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(xPromoFileNames::StorageFolder());
    }
    ~xPromoDownloadManagerTest() override {
        GlobalSettings::RestoreShippingValues();
        PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(xPromoFileNames::StorageFolder());
    }

    // Each call creates another object with its own manager, so a test calls this once and keeps
    // the reference.
    xPromoDownloadManager& Manager() {
        return scene.CreateGameObject("Downloads").AddComponent<xPromoDownloadManager>();
    }

    void Run(xPromoDownloadManager& manager, const std::vector<std::string>& names) {
        manager.StartDownload(files.Url(), names);
        // Each poll ticks the app by 0.1 s and then looks at IsBusy(). A failed ASSERT leaves only
        // this helper, so the test body would still go on to its own checks.
        ASSERT_TRUE(PollUntil([this] { app.Tick(0.1f); }, [&] { return !manager.IsBusy(); }));
    }

    // A file stored by an earlier run.
    void PreStore(const std::string& name, const std::string& contents) {
        std::filesystem::create_directories(xPromoFileNames::StorageFolder());
        // FilePath() returns an optional that is dereferenced unchecked, so the name must be one
        // it accepts. If the write fails, the helper returns before the list is touched, and the
        // list does not name a file that is absent.
        ASSERT_TRUE(platform::Files::WriteAtomically(*xPromoDownloadManager::FilePath(name), contents));
        const std::string list = PlayerPrefs::GetString(xPromoDownloadManager::kStorageKey);
        // Names are joined with ";" and no trailing separator: "logo.png", then
        // "logo.png;shot.jpg". Duplicates are not filtered here.
        PlayerPrefs::SetString(xPromoDownloadManager::kStorageKey, list.empty() ? name : list + ";" + name);
    }

    // Every file in the campaign directory, temporary ones included.
    std::vector<std::string> FilesOnDisk() const {
        std::vector<std::string> names;
        // directory_iterator throws on a missing folder, so a folder that was not created counts
        // as empty.
        if (std::filesystem::exists(xPromoFileNames::StorageFolder())) {
            for (const auto& entry : std::filesystem::directory_iterator(xPromoFileNames::StorageFolder()))
                names.push_back(entry.path().filename().string());
        }
        // The iteration order of a directory is unspecified; sorting makes the result comparable
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    FileServer files;
    LogCapture capture;
};

// The name given twice leads to one GET and one list entry. No HEAD is sent, because nothing is
// stored yet whose size could be compared.
TEST_F(xPromoDownloadManagerTest, FetchesMissingFilesAndKeepsTheirList) {
    xPromoDownloadManager& manager = Manager();
    Run(manager, {"logo.png", "shot.jpg", "logo.png"});
    EXPECT_EQ(manager.CurrentState(), State::End);
    EXPECT_TRUE(manager.IsDone());
    EXPECT_EQ(files.Requests(), (std::vector<std::string>{"GET logo.png", "GET shot.jpg"}));
    EXPECT_EQ(manager.GetData("logo.png"), files.files["logo.png"]);
    EXPECT_EQ(manager.GetFileSize("shot.jpg"), 500);
    EXPECT_EQ(PlayerPrefs::GetString(xPromoDownloadManager::kStorageKey), "logo.png;shot.jpg");
    EXPECT_EQ(FilesOnDisk(), (std::vector<std::string>{"logo.png", "shot.jpg"}));
}

// The stored bytes are 'x' while the server holds 'L' and 'S'; only the lengths, 300 and 500,
// agree. That is enough to skip the download, so a changed file of equal length is not noticed.
TEST_F(xPromoDownloadManagerTest, StoredFilesOfTheServersSizeAreNotFetchedAgain) {
    PreStore("logo.png", std::string(300, 'x'));
    PreStore("shot.jpg", std::string(500, 'x'));
    xPromoDownloadManager& manager = Manager();
    Run(manager, {"logo.png", "shot.jpg"});
    EXPECT_EQ(files.Requests(), (std::vector<std::string>{"HEAD logo.png", "HEAD shot.jpg"}));
    EXPECT_EQ(manager.CurrentState(), State::Idle);
    EXPECT_FALSE(manager.IsDone()) << "done means a run that fetched files";
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "VANTOR :: xPromoDownloadManager :: Not necessary "
                                                 "to download Asset logo.png. Local and server "
                                                 "length are equal."));
}

// "old" has 3 bytes and the server reports 300. The request order shows that size checks run
// first, then the files that are missing, and last the ones whose size differed.
TEST_F(xPromoDownloadManagerTest, AStoredFileOfAnotherSizeIsFetchedAgain) {
    PreStore("logo.png", "old");
    xPromoDownloadManager& manager = Manager();
    Run(manager, {"logo.png", "clip.mp4"});
    EXPECT_EQ(files.Requests(),
              (std::vector<std::string>{"HEAD logo.png", "GET clip.mp4", "GET logo.png"}));
    EXPECT_EQ(manager.GetData("logo.png"), files.files["logo.png"]);
    EXPECT_TRUE(manager.IsDone());
}

TEST_F(xPromoDownloadManagerTest, AStoredFileNoCampaignNamesIsRemoved) {
    PreStore("old.png", "old");
    xPromoDownloadManager& manager = Manager();
    Run(manager, {"logo.png"});
    EXPECT_FALSE(manager.ExistsInStorage("old.png"));
    EXPECT_EQ(FilesOnDisk(), std::vector<std::string>{"logo.png"});
    EXPECT_EQ(PlayerPrefs::GetString(xPromoDownloadManager::kStorageKey), "logo.png");
}

// "logo.png" is missing and would be fetched, yet it gets no request: a HEAD that fails stops the
// whole run, unlike a GET that fails, which skips just its own file.
TEST_F(xPromoDownloadManagerTest, AFailedSizeCheckEndsTheRun) {
    PreStore("nohead.png", "N");
    xPromoDownloadManager& manager = Manager();
    Run(manager, {"nohead.png", "logo.png"});
    EXPECT_EQ(files.Requests(), std::vector<std::string>{"HEAD nohead.png"});
    EXPECT_EQ(manager.CurrentState(), State::Idle);
    EXPECT_FALSE(manager.ExistsInStorage("logo.png"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "[xPromo] Cannot download header asset nohead.png Response code: 404"));
}

// The name becomes part of the test name, so it must be unique and alphanumeric. The warning is
// matched only by its start, since the text that follows depends on the kind of connection error.
struct SkippedFileCase {
    const char* name;
    const char* file;
    const char* warningStart;
};

class xPromoSkippedFileTest : public xPromoDownloadManagerTest,
                              public testing::WithParamInterface<SkippedFileCase> {};

TEST_P(xPromoSkippedFileTest, AFailedFileIsSkippedAndLeavesNothingOnDisk) {
    xPromoDownloadManager& manager = Manager();
    // Keeps the wait for "slow.mp4" short, as the server does not answer it before shutdown.
    manager.requestTimeoutSeconds = 0.3f;
    // The failing file comes first, so a stored "logo.png" proves that the run went on after the
    // failure.
    Run(manager, {GetParam().file, "logo.png"});
    EXPECT_TRUE(manager.IsDone());
    EXPECT_FALSE(manager.ExistsInStorage(GetParam().file));
    EXPECT_EQ(FilesOnDisk(), std::vector<std::string>{"logo.png"}) << "no half or temporary file";
    const auto warnings = capture.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // rfind() with position 0 can match only at index 0, so this is a "starts with" check.
    EXPECT_EQ(warnings[0].rfind(GetParam().warningStart, 0), 0u) << warnings[0];
}

// The code in the warning is 0 when no response arrived at all, but 200 for "cut.png", whose
// headers came through before the connection broke.
INSTANTIATE_TEST_SUITE_P(
    Failures, xPromoSkippedFileTest,
    testing::Values(
        SkippedFileCase{"NotFound", "gone.png", "[xPromo] Cannot download asset gone.png Response code: 404"},
        SkippedFileCase{"SlowServer", "slow.mp4",
                        "[xPromo] Cannot download asset slow.mp4 Response code: 0 (timed out: "},
        SkippedFileCase{"DroppedMidBody", "cut.png",
                        "[xPromo] Cannot download asset cut.png Response code: 200 (connection error: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(xPromoDownloadManagerTest, HostileNamesAreRefusedAndNeverTouchTheDisk) {
    const std::filesystem::path outside = xPromoFileNames::StorageFolder().parent_path() / "evil.png";
    // The fixture cleans only the storage folder, so a file left beside it would make the check
    // below fail for the wrong reason.
    std::filesystem::remove(outside);
    xPromoDownloadManager& manager = Manager();
    const std::vector<std::string> hostile = {"../evil.png", "a/b.png", "a\\b.png", ".hidden",
                                              "x\x01.png", std::string(129, 'n'), ""};
    std::vector<std::string> names = hostile;
    names.push_back("logo.png");
    Run(manager, names);
    EXPECT_EQ(files.Requests(), std::vector<std::string>{"GET logo.png"});
    EXPECT_EQ(FilesOnDisk(), std::vector<std::string>{"logo.png"});
    EXPECT_FALSE(std::filesystem::exists(outside));
    // One warning for each refused name, the empty one included, and none for "logo.png".
    EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), hostile.size());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "[xPromo] Refused the campaign file name \"../evil.png\": only a "
                                 "plain file name of at most 128 bytes is stored"));
}

TEST_F(xPromoDownloadManagerTest, AHandEditedStorageListCannotPointOutsideTheDirectory) {
    const std::filesystem::path outside = xPromoFileNames::StorageFolder().parent_path() / "keep.txt";
    ASSERT_TRUE(platform::Files::WriteAtomically(outside, "mine"));
    PlayerPrefs::SetString(xPromoDownloadManager::kStorageKey, "../keep.txt");
    xPromoDownloadManager& manager = Manager();
    // An empty campaign makes the listed entry a leftover to be removed, and RemoveAllLocalFiles()
    // then goes through the list again. The file must survive both ways of deleting.
    Run(manager, {});
    manager.RemoveAllLocalFiles();
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_FALSE(manager.GetData("../keep.txt"));
}

// The rows pin the limit at 128 bytes, with 129 refused, and show that two dots are refused even
// inside a name without a slash.
TEST(xPromoFileNames, OnlyPlainNamesAreSafe) {
    const struct {
        std::string name;
        bool safe;
    } rows[] = {{"logo.png", true},   {"Game Logo (2).png", true}, {std::string(128, 'a'), true},
                {std::string(129, 'a'), false}, {"", false},  {".png", false},
                {"a..b", false},      {"a/b", false},            {"a\\b", false},
                {"tab\there", false}, {"del\x7f", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(xPromoFileNames::IsSafe(row.name), row.safe);
    }
    // Brackets and spaces are allowed in a stored name but must be escaped in the URL, while the
    // dot stays as it is.
    EXPECT_EQ(xPromoFileNames::UrlEncoded("Game Logo (2).png"), "Game%20Logo%20%282%29.png");
}

}  // namespace
