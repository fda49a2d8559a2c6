#pragma once

#include <ostream>

namespace testsupport {

// Prints a table row by its name, so test listings stay short and the same on every
// run (the default printer dumps the row's bytes, pointers included). Bring it in with
// `using testsupport::PrintTo;` in the namespace that declares the row type.
template <class Case>
requires requires(const Case& row) {
    row.name;
}
void PrintTo(const Case& row, std::ostream* os) {
    *os << row.name;
}

}  // namespace testsupport
