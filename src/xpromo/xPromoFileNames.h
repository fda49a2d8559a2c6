#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Campaign file names come from the network: only plain names are stored, and every
// stored file sits in the data folder's campaign directory.
namespace xPromoFileNames {

constexpr std::size_t kMaxNameBytes = 128;

// Refuses empty names, names over kMaxNameBytes, path separators, "..", a leading dot and
// control characters.
bool IsSafe(std::string_view name);
// "<data folder>/xpromo".
std::filesystem::path StorageFolder();
// The name percent-encoded for an address (letters, digits and "-._~" stay).
std::string UrlEncoded(std::string_view name);

}  // namespace xPromoFileNames
