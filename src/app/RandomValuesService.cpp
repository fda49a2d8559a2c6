/*
 * Hands out a caller-owned list of numbers in order, one per call, and throws once the list is
 * used up.
 */
#include "app/RandomValuesService.h"

#include <utility>

RandomValuesService::RandomValuesService(const std::vector<float>& values, std::string source)
    : _values(values), _source(std::move(source)) {}

float RandomValuesService::RandomValue() {
    // `_next` stays at the end after a throw, so later calls throw too; an empty list throws at
    // the first draw.
    if (_next == _values.size())
        throw Exhausted("the random values of '" + _source + "' ran out after " +
                        std::to_string(_values.size()) + " draws");
    return _values[_next++];
}
