/*
 * Reports broken expectations along two routes, and control returns to the caller on both. Null
 * and component checks go to Fail, whose line passes the conditional logger and depends on
 * prelog_assert_message. The range, text and collection checks go to DevelopmentFailure, which
 * writes straight to the error log and ignores that flag.
 */
#include "services/Utility_Assert.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "services/UtilityLogging.h"
#include "services/UtilityText.h"

namespace {

// Built piece by piece: g++ 12 warns falsely (-Wrestrict) on "'" + string in optimised builds.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    quoted += text;
    quoted += '\'';
    return quoted;
}

// The lambda takes unsigned char because std::isupper is undefined for negative values, which a
// plain char above 127 can be.
bool HasUppercase(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isupper(c) != 0; });
}

bool HasLowercase(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::islower(c) != 0; });
}

}  // namespace

// Writes at info level, not error, and only while GlobalSettings::ALLOW_DEBUG_LOGS is on as well.
void Utility_Assert::Fail(std::string_view msg) {
    Utility::ConditionalDebugLog(prelog_assert_message,
                                 "Utility_Assert about to fail : " + std::string(msg));
}

void Utility_Assert::Unconditional(std::string_view msg) {
    Fail(msg);
}

bool Utility_Assert::NotNullOrMissing(const void* obj, std::string_view msg) {
    if (obj != nullptr)
        return true;
    Fail("Null object where expected value : " + std::string(msg));
    return false;
}

// A value of 5 with bounds 1 and 4 reports "5 outside [1, 4]".
void Utility_Assert::IntWithinRange(int val, int lo, int hi, std::string_view msg) {
    if (val < lo || val > hi)
        DevelopmentFailure(std::to_string(val) + " outside [" + std::to_string(lo) + ", " +
                               std::to_string(hi) + "]",
                           msg);
}

void Utility_Assert::NonEmptyNoWhitespaceIssues(std::string_view str, std::string_view msg) {
    // Empty text needs its own test: cleaning leaves it equal to itself, so the comparison below
    // would let it pass.
    if (str.empty())
        DevelopmentFailure("empty text", msg);
    else if (Utility::WithoutStraySpaces(str) != str)
        DevelopmentFailure("stray spaces in " + Quoted(str), msg);
}

void Utility_Assert::NoSpaces(std::string_view str, std::string_view msg) {
    if (str.find(' ') != std::string_view::npos)
        DevelopmentFailure("spaces in " + Quoted(str), msg);
}

// Fails only on an uppercase letter, so digits, punctuation and empty text pass.
void Utility_Assert::AllLowercase(std::string_view str, std::string_view msg) {
    if (HasUppercase(str))
        DevelopmentFailure("uppercase letters in " + Quoted(str), msg);
}

void Utility_Assert::AllUppercase(std::string_view str, std::string_view msg) {
    if (HasLowercase(str))
        DevelopmentFailure("lowercase letters in " + Quoted(str), msg);
}

void Utility_Assert::NotNullOrMissingOrEmpty(std::string_view str, std::string_view msg) {
    if (str.empty())
        DevelopmentFailure("empty text", msg);
}

void Utility_Assert::DevelopmentFailure(std::string_view what, std::string_view msg) {
    // In NDEBUG builds this body compiles to nothing, but callers still test their condition and
    // build the text they pass.
    if constexpr (kDevelopmentChecks)
        platform::Log::Error("Utility_Assert failed : " + std::string(what) + " : " +
                             std::string(msg));
}

// The type name is appended directly, so `what` has to end with a space, as "Missing component "
// does.
void Utility_Assert::FailComponent(std::string_view what, const std::string& type,
                                   const platform::GameObject& object, std::string_view msg) {
    std::string message(what);
    message += type;
    message += " on '";
    message += object.name();
    message += "' : ";
    message += msg;
    Fail(message);
}
