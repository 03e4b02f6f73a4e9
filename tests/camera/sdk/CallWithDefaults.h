#pragma once

// Calls a member function with a default value of each parameter type;
// pointer parameters point at a variable of their own. The table tests use it
// to run every generated wrapper once.

#include <tuple>
#include <type_traits>

namespace camtest {

template <class T>
struct ArgHolder {
    using Value = std::remove_cvref_t<T>;
    Value value{};
    T Get() { return value; }
};

template <class T>
struct ArgHolder<T*> {
    T value{};
    T* Get() { return &value; }
};

template <class D, class R, class... Args>
R CallWithDefaults(D& object, R (D::*member)(Args...))
{
    std::tuple<ArgHolder<Args>...> holders;
    return std::apply([&](auto&... h) { return (object.*member)(h.Get()...); }, holders);
}

template <class D, class R, class... Args>
R CallWithDefaults(const D& object, R (D::*member)(Args...) const)
{
    std::tuple<ArgHolder<Args>...> holders;
    return std::apply([&](auto&... h) { return (object.*member)(h.Get()...); }, holders);
}

} // namespace camtest
