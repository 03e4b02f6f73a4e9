#pragma once

// A readout window: position and size, in the order the camera writes them.

template <class T>
struct Rect {
    T x{};
    T y{};
    T width{};
    T height{};

    friend bool operator==(const Rect&, const Rect&) = default;
};
