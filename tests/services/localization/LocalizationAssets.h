#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "../../platform/core/ScopedEnvironmentVariable.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Resources.h"
#include "services/localization/ZellUILocalization.h"

// An assets folder of its own for one test, holding only the translation files the test
// writes, and a localization that starts afresh in it, as at a first launch on a desktop
// set to American English.
class LocalizationAssets {
public:
    LocalizationAssets()
        : _folder(UniqueFolder()), _previous(platform::Resources::AssetsFolder()) {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        setenv("HEARTS_ASSETS_DIR", _folder.c_str(), 1);
        platform::PlayerPrefs::DeleteAll();
        ZellUILocalization::Restart();
    }
    ~LocalizationAssets() {
        ZellUILocalization::Restart();
        platform::PlayerPrefs::DeleteAll();
        setenv("HEARTS_ASSETS_DIR", _previous.c_str(), 1);
        std::filesystem::remove_all(_folder);
    }
    LocalizationAssets(const LocalizationAssets&) = delete;
    LocalizationAssets& operator=(const LocalizationAssets&) = delete;

    // Writes `contents` to the resource "LocalData/Localization/<name>" (with `extension`).
    void Write(std::string_view name, std::string_view contents,
               std::string_view extension = ".xml") const {
        const std::filesystem::path path = _folder / ZellUILocalization::kLocalizationPath /
                                           (std::string(name) + std::string(extension));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }
    void WriteLanguages(std::string_view list) const { Write("Languages", list, ".txt"); }
    // A translation file of `<Translation>` lines.
    void WriteTexts(std::string_view language, std::string_view file,
                    std::string_view translations) const {
        Write(std::string(language) + "/" + std::string(file),
              "<ZellUITranslations Xml=\"" + std::string(file) + "\">\n" +
                  std::string(translations) + "</ZellUITranslations>\n");
    }

private:
    // Named by the test and the process: test programs of other builds, and tests of the
    // same name in other suites, run at the same time.
    static std::filesystem::path UniqueFolder() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        return std::filesystem::temp_directory_path() /
               ("hearts-localization-" + std::string(test.test_suite_name()) + "." + test.name() +
                "-" + std::to_string(getpid()));
    }

    std::filesystem::path _folder;
    std::filesystem::path _previous;
    ScopedEnvironmentVariable _allLocale{"LC_ALL", "en_US.UTF-8"};
};
