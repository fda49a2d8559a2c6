#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/TypeName.h"

// Development assertions. None of them ever stops the program. In a shipping
// build only the null checks do anything: they answer false and pass their
// message to Fail. In a development build (NDEBUG not defined) the other
// checks also write an error line when they do not hold.
class Utility_Assert {
public:
#ifdef NDEBUG
    static constexpr bool kDevelopmentChecks = false;
#else
    static constexpr bool kDevelopmentChecks = true;
#endif

    // Whether Fail writes its message (through the conditional logger).
    static inline bool prelog_assert_message = false;

    static void Fail(std::string_view msg);
    static void Unconditional(std::string_view msg);

    // False, after Fail, when obj is null.
    static bool NotNullOrMissing(const void* obj, std::string_view msg);
    // Scene objects are taken as weak references, so a destroyed object is told from a
    // null one: false, after Fail, for an unset reference ("Null object where expected
    // value : ") or a destroyed object ("Missing object where expected valid value : ").
    template <class T>
    static bool NotNullOrMissing(const platform::ObjectRef<T>& object, std::string_view msg) {
        if (object.IsMissing()) {
            Fail("Missing object where expected valid value : " + std::string(msg));
            return false;
        }
        return NotNullOrMissing(static_cast<const void*>(object.Get()), msg);
    }

    // The null check on the object; in development builds also a Fail when it has no T.
    template <class T>
    static void HasComponent(const platform::ObjectRef<platform::GameObject>& object,
                             std::string_view msg = {}) {
        if (NotNullOrMissing(object, msg) && kDevelopmentChecks &&
            object->GetComponent<T>() == nullptr)
            FailComponent("Missing component ", platform::TypeName<T>(), *object, msg);
    }
    template <class T>
    static void HasComponent(const platform::ObjectRef<platform::Component>& component,
                             std::string_view msg = {}) {
        if (NotNullOrMissing(component, msg))
            HasComponent<T>(&component->gameObject(), msg);
    }

    // The null check on the object; in development builds also a Fail when it has a T.
    template <class T>
    static void DoesntHaveComponent(const platform::ObjectRef<platform::GameObject>& object,
                                    std::string_view msg = {}) {
        if (NotNullOrMissing(object, msg) && kDevelopmentChecks &&
            object->GetComponent<T>() != nullptr)
            FailComponent("Unexpected component ", platform::TypeName<T>(), *object, msg);
    }
    template <class T>
    static void DoesntHaveComponent(const platform::ObjectRef<platform::Component>& component,
                                    std::string_view msg = {}) {
        if (NotNullOrMissing(component, msg))
            DoesntHaveComponent<T>(&component->gameObject(), msg);
    }

    // lo and hi are both allowed.
    static void IntWithinRange(int val, int lo, int hi, std::string_view msg);
    // Not empty, no leading or trailing whitespace, no runs of spaces.
    static void NonEmptyNoWhitespaceIssues(std::string_view str, std::string_view msg);
    static void NoSpaces(std::string_view str, std::string_view msg);
    static void AllLowercase(std::string_view str, std::string_view msg);
    static void AllUppercase(std::string_view str, std::string_view msg);
    static void NotNullOrMissingOrEmpty(std::string_view str, std::string_view msg);

    template <typename Container>
    static void CollectionAtLeastExpectedSize(const Container& container,
                                              std::size_t expectedMinSize, std::string_view msg) {
        if (std::size(container) < expectedMinSize)
            DevelopmentFailure("collection of " + std::to_string(std::size(container)) +
                                   " entries, expected at least " + std::to_string(expectedMinSize),
                               msg);
    }

    template <typename Container>
    static void CollectionExpectedSize(const Container& container, std::size_t expectedSize,
                                       std::string_view msg) {
        if (std::size(container) != expectedSize)
            DevelopmentFailure("collection of " + std::to_string(std::size(container)) +
                                   " entries, expected " + std::to_string(expectedSize),
                               msg);
    }

    // Runs the null check on every element that can be null (plain and smart pointers,
    // scene-object references).
    template <typename Container>
    static void CollectionNoNullOrMissingValues(const Container& container, std::string_view msg) {
        const std::string elementMessage = "In collection : " + std::string(msg);
        for (const auto& element : container) {
            using Element = std::remove_cvref_t<decltype(element)>;
            if constexpr (std::is_pointer_v<Element>)
                NotNullOrMissing(static_cast<const void*>(element), elementMessage);
            else if constexpr (requires { element.IsMissing(); })
                NotNullOrMissing(element, elementMessage);
            else if constexpr (requires {
                                   { element.get() } -> std::convertible_to<const void*>;
                               })
                NotNullOrMissing(element.get(), elementMessage);
        }
    }

    template <typename Container>
    static void CollectionNoDuplicateValues(const Container& container, std::string_view msg) {
        if constexpr (kDevelopmentChecks) {
            for (auto it = std::begin(container); it != std::end(container); ++it) {
                for (auto later = std::next(it); later != std::end(container); ++later) {
                    if (*it == *later) {
                        DevelopmentFailure("collection with a duplicate value", msg);
                        return;
                    }
                }
            }
        }
    }

    template <typename Container>
    static void CollectionExpectedSizeAndNoNullOrMissingOrDuplicateValues(
        const Container& container, std::size_t size, std::string_view msg) {
        CollectionExpectedSize(container, size, msg);
        CollectionNoNullOrMissingValues(container, msg);
        CollectionNoDuplicateValues(container, msg);
    }

private:
    // "<what><Type> on '<object>' : <msg>"
    static void FailComponent(std::string_view what, const std::string& type,
                              const platform::GameObject& object, std::string_view msg);
    // Writes "Utility_Assert failed : <what> : <msg>" as an error in development builds.
    static void DevelopmentFailure(std::string_view what, std::string_view msg);
};
