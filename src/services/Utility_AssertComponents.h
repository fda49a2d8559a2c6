#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/TypeName.h"
#include "services/Utility_Assert.h"

// The Utility_Assert checks that need scene objects. Objects are taken as weak
// references, so a destroyed object is told from a null one; raw pointers and
// references convert. Like every assertion, none of them stops the program.
class Utility_AssertComponents {
public:
    // False, after Fail, for an unset reference ("Null object where expected value : ")
    // or one whose object has been destroyed ("Missing object where expected valid
    // value : ").
    template <class T>
    static bool NotNullOrMissing(const platform::ObjectRef<T>& object, std::string_view msg) {
        if (object.IsMissing()) {
            Utility_Assert::Fail("Missing object where expected valid value : " + std::string(msg));
            return false;
        }
        return Utility_Assert::NotNullOrMissing(object.Get(), msg);
    }

    // The null check on the object; in development builds also a Fail when the object has
    // no T.
    template <class T>
    static void HasComponent(const platform::ObjectRef<platform::GameObject>& object,
                             std::string_view msg = {}) {
        if (NotNullOrMissing(object, msg) && Utility_Assert::kDevelopmentChecks &&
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
        if (NotNullOrMissing(object, msg) && Utility_Assert::kDevelopmentChecks &&
            object->GetComponent<T>() != nullptr)
            FailComponent("Unexpected component ", platform::TypeName<T>(), *object, msg);
    }
    template <class T>
    static void DoesntHaveComponent(const platform::ObjectRef<platform::Component>& component,
                                    std::string_view msg = {}) {
        if (NotNullOrMissing(component, msg))
            DoesntHaveComponent<T>(&component->gameObject(), msg);
    }

private:
    // "<what><Type> on '<object>' : <msg>"
    static void FailComponent(std::string_view what, const std::string& type,
                              const platform::GameObject& object, std::string_view msg) {
        std::string message(what);
        message += type;
        message += " on '";
        message += object.name();
        message += "' : ";
        message += msg;
        Utility_Assert::Fail(message);
    }
};
