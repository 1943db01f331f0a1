#pragma once

#include <array>
#include <cstddef>

namespace qv {

// The twelve text styles of the type scale.
enum class TextStyle {
    DisplaySmall,
    HeadlineMedium,
    HeadlineSmall,
    TitleLarge,
    TitleMedium,
    TitleSmall,
    BodyLarge,
    BodyMedium,
    BodySmall,
    LabelLarge,
    LabelMedium,
    LabelSmall,
};

struct TextStyleMeasures
{
    double size;
    int weight; // 100..900
    double letterSpacing; // 0 when not set
    double lineHeight; // a multiple of the size; 0 when not set
};

// The compact scale (desktop layout) or the regular one.
inline const TextStyleMeasures &textStyleMeasures(TextStyle style, bool desktop)
{
    static constexpr std::array<TextStyleMeasures, 12> compact{{
        {30, 700, -0.8, 1.1},
        {24, 700, -0.5, 1.15},
        {20, 700, -0.3, 1.2},
        {17, 600, -0.2, 0},
        {15, 600, -0.1, 0},
        {13.5, 600, 0, 0},
        {14.5, 400, 0, 1.45},
        {13.5, 400, 0, 1.45},
        {12, 400, 0, 1.35},
        {13.5, 600, 0, 0},
        {12, 500, 0, 0},
        {10.5, 700, 1.1, 0},
    }};
    static constexpr std::array<TextStyleMeasures, 12> regular{{
        {34, 800, -1.2, 1.08},
        {28, 800, -0.9, 1.12},
        {23, 800, -0.6, 1.18},
        {19, 700, -0.3, 0},
        {16, 700, -0.15, 0},
        {14, 700, 0, 0},
        {16, 400, 0, 1.45},
        {14.5, 400, 0, 1.45},
        {12.5, 500, 0, 1.35},
        {15, 700, 0.1, 0},
        {12.5, 600, 0, 0},
        {10.5, 800, 1.3, 0},
    }};
    return (desktop ? compact : regular)[static_cast<std::size_t>(style)];
}

} // namespace qv
