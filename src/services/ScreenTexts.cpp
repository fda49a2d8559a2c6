#include "services/ScreenTexts.h"

std::string ScreenTexts::Get(std::string_view english) {
    return std::string(english);
}
