/*
 * Cuts paths and file names as plain text, without touching the disk. The path functions split at
 * the last separator and the extension functions at the last dot.
 */
#include "services/Utility_File.h"

namespace {

std::size_t LastSeparator(std::string_view path) {
    // A backslash counts only when the text has no slash at all, so "a/b\c" gives the file name
    // "b\c".
    const std::size_t slash = path.rfind('/');
    return slash != std::string_view::npos ? slash : path.rfind('\\');
}

}  // namespace

std::string Utility_File::GetFilePath(std::string_view path) {
    const std::size_t separator = LastSeparator(path);
    return separator == std::string_view::npos ? std::string()
                                               : std::string(path.substr(0, separator));
}

std::string Utility_File::GetFileName(std::string_view path) {
    const std::size_t separator = LastSeparator(path);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string Utility_File::ExtractFileExt(std::string_view name) {
    // Without a dot, rfind gives npos, and substr then takes the whole text, so no branch is
    // needed.
    return std::string(name.substr(0, name.rfind('.')));
}

std::string Utility_File::ChangeFileExt(std::string_view name, std::string_view ext) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::string(name);
    return std::string(name.substr(0, dot)) + std::string(ext);
}

std::string Utility_File::GetFileExt(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // The dot stays in the result, "a.tar.gz" giving ".gz", so ChangeFileExt can take it as its
    // ext.
    return std::string(dot == std::string_view::npos ? name : name.substr(dot));
}
