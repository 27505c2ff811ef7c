/*
 * Seeds a Mersenne Twister from a clock reading and scales its 32-bit outputs to floats.
 */
#include "game/Dice.h"

#include <utility>

namespace tobrel {

float unitDraw(std::uint32_t bits)
{
    // 0x80000000 gives 8388608 / 16777216 = 0.5.
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : clock_(std::move(clock))
{
}

std::uint64_t ClockSeededRandom::systemClock()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void ClockSeededRandom::reseed()
{
    const std::uint64_t reading = clock_();
    ++reseeds_;
    // seed_seq keeps only 32 bits per item, so each 64-bit number goes in as two halves.
    std::seed_seq seeds{static_cast<std::uint32_t>(reading), static_cast<std::uint32_t>(reading >> 32),
                        static_cast<std::uint32_t>(reseeds_), static_cast<std::uint32_t>(reseeds_ >> 32)};
    engine_.seed(seeds);
}

float ClockSeededRandom::next()
{
    // Before the first reseed() the engine holds its fixed default seed, so every run would draw
    // alike.
    return unitDraw(static_cast<std::uint32_t>(engine_()));
}

}  // namespace tobrel
