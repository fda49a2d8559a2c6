/*
 * Checks that requests to open a page or to quit go to the installed handlers, and that without
 * handlers they leave only a log line.
 */
#include "platform/core/AppHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {

using platform::AppHost;
using platform::LogCapture;
using platform::LogLevel;

class AppHostTest : public testing::Test {
protected:
    // Handlers are installed without an AppHost object and capture a test's locals by reference,
    // so they are cleared before another test could call them.
    ~AppHostTest() override { AppHost::Install({}); }
};

TEST_F(AppHostTest, WithoutHandlersNothingOpensAndTheLogSaysSo) {
    LogCapture log;
    EXPECT_FALSE(AppHost::OpenURL("https://www.example.com/"));
    AppHost::Quit();
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"No browser to open https://www.example.com/"});
    EXPECT_EQ(log.Texts(LogLevel::Info),
              std::vector<std::string>{"Quit requested, with nothing to quit"});
}

TEST_F(AppHostTest, InstalledHandlersTakeTheRequests) {
    std::vector<std::string> opened;
    int quits = 0;
    AppHost::Install({[&](std::string_view url) {
                          opened.emplace_back(url);
                          // The handler's answer becomes the result of OpenURL: "nowhere" is still
                          // passed on and recorded, but gives false.
                          return url.starts_with("https:");
                      },
                      [&] { ++quits; }});
    EXPECT_TRUE(AppHost::OpenURL("https://www.example.com/"));
    EXPECT_FALSE(AppHost::OpenURL("nowhere"));
    AppHost::Quit();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.com/", "nowhere"}));
    EXPECT_EQ(quits, 1);
}

}  // namespace
