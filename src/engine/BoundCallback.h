#pragma once

// A receiver and the member function to call on it, compared by identity: two
// callbacks are equal when they name the same receiver and the same method, so
// a listener can remove itself with a freshly bound copy. The method is a
// template argument, so each method gets its own thunk and the thunk's address
// identifies it; a call is one indirect call, with no allocation.
template <class... Args>
class BoundCallback {
    template <class M>
    struct MemberOf;
    template <class T>
    struct MemberOf<void (T::*)(Args...)> {
        using Class = T;
    };
    template <class T>
    struct MemberOf<void (T::*)(Args...) const> {
        using Class = const T;
    };

public:
    // A callback that does nothing.
    BoundCallback() = default;

    // Binds `void T::Method(Args...)` (const or not) to receiver. The receiver is
    // converted to the class that declares Method, so binding through a derived
    // pointer gives the same callback as binding through the base.
    template <auto Method>
    static BoundCallback Bind(typename MemberOf<decltype(Method)>::Class* receiver) {
        return BoundCallback(receiver, &CallMember<Method>);
    }

    // Binds a free or static function `void Function(Args...)`.
    template <void (*Function)(Args...)>
    static BoundCallback Bind() {
        return BoundCallback(nullptr, &CallFunction<Function>);
    }

    void operator()(Args... args) const { _thunk(_receiver, args...); }

    friend bool operator==(const BoundCallback&, const BoundCallback&) = default;

private:
    using Thunk = void (*)(void* receiver, Args...);

    template <auto Method>
    static void CallMember(void* receiver, Args... args) {
        using Class = typename MemberOf<decltype(Method)>::Class;
        (static_cast<Class*>(receiver)->*Method)(args...);
    }

    template <void (*Function)(Args...)>
    static void CallFunction(void*, Args... args) {
        Function(args...);
    }

    static void DoNothing(void*, Args...) {}

    BoundCallback(const void* receiver, Thunk thunk)
        : _receiver(const_cast<void*>(receiver)), _thunk(thunk) {}

    void* _receiver = nullptr;
    Thunk _thunk = &DoNothing;
};
