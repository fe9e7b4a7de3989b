// kivcore::geom: plain points and rectangles.
//
//   kivcore::geom::RectT<int> frame(0, 0, 1920, 1080);   // left, top, width, height
#pragma once

namespace kivcore::geom {

template <typename T>
struct PointT {
    constexpr PointT() noexcept = default;
    constexpr PointT(T inX, T inY) noexcept : x(inX), y(inY) {}
    friend constexpr bool operator==(const PointT&, const PointT&) noexcept = default;

    // The braces zero an arithmetic T, so a default-constructed point is (0, 0), not
    // indeterminate.
    T x{};
    T y{};
};

template <typename T>
struct RectT {
    constexpr RectT() noexcept = default;
    constexpr RectT(T inLeft, T inTop, T inWidth, T inHeight) noexcept
        : left(inLeft), top(inTop), width(inWidth), height(inHeight) {}
    // Compares position as well as size, so two zero-sized rectangles at different origins are
    // unequal.
    friend constexpr bool operator==(const RectT&, const RectT&) noexcept = default;

    T left{};
    T top{};
    // An extent, not an edge: RectT<int>(10, 20, 100, 50) reaches x = 10 + 100 = 110.
    T width{};
    T height{};
};

}  // namespace kivcore::geom
