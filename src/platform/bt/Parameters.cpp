/*
 * Looks values up by name and throws for an unknown one, so the typed readers always get a value.
 */
#include "platform/bt/Parameters.h"

namespace platform::bt {

const ParameterValue& Parameters::Value(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end())
        throw std::logic_error("Parameters :: no parameter '" + std::string(name) + "'");
    return found->second;
}

}  // namespace platform::bt
