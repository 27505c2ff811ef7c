#pragma once
// The die's random numbers: single-precision values in [0, 1), reseeded from
// the clock before every roll. No toolkit in here.

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace tobrel {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Starts a new sequence from the system clock.
    virtual void reseed() = 0;
    // The next value r with 0 <= r < 1.
    virtual float next() = 0;
};

// A draw in [0, 1) from 32 random bits: their top 24, which a float holds
// exactly, so even all bits set stays below 1.
float unitDraw(std::uint32_t bits);

// std::mt19937 seeded from a clock reading. Two reseeds with the same reading
// (the computer reseeds a moment after player 1, within one press) still start
// different sequences: every reseed also mixes in how many came before it.
class ClockSeededRandom : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    explicit ClockSeededRandom(Clock clock = systemClock);

    void reseed() override;
    float next() override;

    static std::uint64_t systemClock();

private:
    Clock clock_;
    std::uint64_t reseeds_ = 0;
    std::mt19937 engine_;
};

}  // namespace tobrel
