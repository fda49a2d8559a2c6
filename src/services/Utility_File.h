#pragma once

#include <string>
#include <string_view>

// Path-text operations. Separators are "/" or, when a text has none, "\\".
class Utility_File {
public:
    // The text before the last separator; empty when there is none.
    static std::string GetFilePath(std::string_view path);
    // The text after the last separator; the whole text when there is none.
    static std::string GetFileName(std::string_view path);
    // The text before the last "."; the whole text when there is none.
    static std::string ExtractFileExt(std::string_view name);
    // The text before the last "." followed by `ext`; the whole text when there is no ".".
    static std::string ChangeFileExt(std::string_view name, std::string_view ext);
    // The text from the last "." on; the whole text when there is none.
    static std::string GetFileExt(std::string_view name);
};
