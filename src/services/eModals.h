#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

// The names of the modal dialogs. This game registers none; a build that adds dialogs
// adds their names here.
enum class eModals {
    eNONE = 0,
    eINVALID = 1,
};

template <>
struct EnumNames<eModals> {
    static constexpr std::pair<eModals, std::string_view> entries[] = {
        {eModals::eNONE, "eNONE"},
        {eModals::eINVALID, "eINVALID"},
    };
};
