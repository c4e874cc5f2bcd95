#pragma once
// The program's single source of randomness, and the one helper every draw goes through.
// Plain C++ (no Qt), so the sheet generators can use it too.
#include <cstdint>
#include <deque>
#include <random>

namespace zelmora {

class Random {
public:
    virtual ~Random() = default;
    // A fresh uniform value r in [0, 1).
    virtual double next() = 0;
    // Seed the generator again from the clock.
    virtual void reseed() = 0;
};

// The documented draw Int(r * n) + k: a whole number from k to k + n - 1, each equally likely.
// Never gives n + k, even when r is just below 1 and r * n rounds up to n.
int draw(Random& random, int n, int k = 0);

// Production source: a 64-bit Mersenne twister seeded from the clock.
class ClockRandom final : public Random {
public:
    ClockRandom();
    double next() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
};

// A reproducible source: the same seed gives the same values, for benchmarks and for tests over
// many random sheets. Reseeding changes nothing.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    double next() override { return static_cast<double>(engine_() >> 5) * 0x1.0p-27; }
    void reseed() override {}

private:
    std::mt19937 engine_;
};

// Test double: hands out a scripted queue of r values. Running dry is a test failure: ranDry()
// reports it, so the test fixture can fail loudly, and the values handed out from then on are
// spread over [0, 1) rather than scripted.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

    void push(double r) { values_.push_back(r); }
    void push(std::initializer_list<double> rs) { values_.insert(values_.end(), rs); }
    // Queue the r that makes draw(n, k) give exactly `value`.
    void pushDraw(int value, int n, int k = 0);

    double next() override;
    void reseed() override { ++reseeds_; }

    bool ranDry() const { return ranDry_; }
    std::size_t remaining() const { return values_.size(); }
    int reseeds() const { return reseeds_; }
    void clear() { values_.clear(); ranDry_ = false; }

private:
    std::deque<double> values_;
    bool ranDry_ = false;
    double dryValue_ = 0.0;
    int reseeds_ = 0;
};

} // namespace zelmora
