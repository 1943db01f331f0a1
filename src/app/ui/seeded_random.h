#pragma once

#include <cstdint>

namespace qv {

// A small deterministic generator (SplitMix64): the same seed gives the same
// numbers on every run and platform, so painters can restart it every frame
// and keep their sparkles and confetti in place.
class SeededRandom
{
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed) { }

    // The next number from 0 up to 1.
    double next()
    {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t m_state;
};

} // namespace qv
