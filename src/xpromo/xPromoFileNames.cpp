/*
 * Decides which campaign file names may be used on disk, where those files live and how a name is
 * written in a URL. IsSafe is the check that has to pass before a name is joined to StorageFolder.
 */
#include "xpromo/xPromoFileNames.h"

#include "platform/core/DataFolder.h"

namespace xPromoFileNames {

bool IsSafe(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.')
        return false;
    // Refuses two dots anywhere, so "a..b.png" fails as well.
    if (name.find("..") != std::string_view::npos)
        return false;
    for (const char c : name) {
        // Where char is signed, bytes above 0x7f would be negative and count as control
        // characters, refusing UTF-8 names.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f)
            return false;
    }
    return true;
}

std::filesystem::path StorageFolder() {
    return platform::DataFolder() / "xpromo";
}

std::string UrlEncoded(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                           c == '~';
        if (plain) {
            encoded += c;
        } else {
            // Each byte is escaped on its own: 0xC3 splits into 12 and 3 and becomes "%C3".
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xf];
        }
    }
    return encoded;
}

}  // namespace xPromoFileNames
