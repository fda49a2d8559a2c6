/*
 * Demangles a type's runtime name through the C++ ABI library and falls back to the raw name when
 * that fails.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();

    static constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    // Searches again after each removal, since template arguments can carry further qualifiers.
    for (auto at = name.find(kAnonymous); at != std::string::npos; at = name.find(kAnonymous))
        name.erase(at, kAnonymous.size());
    return name;
}

}  // namespace platform
