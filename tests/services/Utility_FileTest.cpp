/*
 * Splits file paths and names as plain text, at the last separator or the last dot, using tables
 * of inputs and expected parts. No file is opened.
 */
#include "services/Utility_File.h"

#include <gtest/gtest.h>

TEST(Utility_File, PathAndNameSplitAtTheLastSeparator) {
    struct Case {
        const char* path;
        const char* filePath;
        const char* fileName;
    };
    const Case cases[] = {
        {"a/b/c.txt", "a/b", "c.txt"},
        {"a\\b\\c.txt", "a\\b", "c.txt"},
        {"a\\b/c.txt", "a\\b", "c.txt"},  // "/" is looked for first
        {"a/b\\c.txt", "a", "b\\c.txt"},
        {"c.txt", "", "c.txt"},
        {"dir/", "dir", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Utility_File::GetFilePath(c.path), c.filePath);
        EXPECT_EQ(Utility_File::GetFileName(c.path), c.fileName);
    }
}

TEST(Utility_File, ExtensionsSplitAtTheLastDot) {
    struct Case {
        const char* name;
        const char* withoutExt;
        const char* changed;
        const char* ext;
    };
    const Case cases[] = {
        {"deck.txt", "deck", "deck.json", ".txt"},
        {"archive.tar.gz", "archive.tar", "archive.tar.json", ".gz"},
        {"README", "README", "README", "README"},  // no dot: unchanged
        {".hidden", "", ".json", ".hidden"},
        {"trailing.", "trailing", "trailing.json", "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Despite its name, ExtractFileExt returns what is left once the extension is removed;
        // GetFileExt returns the extension with its dot.
        EXPECT_EQ(Utility_File::ExtractFileExt(c.name), c.withoutExt);
        EXPECT_EQ(Utility_File::ChangeFileExt(c.name, ".json"), c.changed);
        EXPECT_EQ(Utility_File::GetFileExt(c.name), c.ext);
    }
}
