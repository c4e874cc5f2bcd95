// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random source of the tests: scripted values, handed out in order. Plain C++.
#include "random/Random.h"

#include <cstddef>
#include <deque>
#include <initializer_list>

namespace zelmora {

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
    void clear()
    {
        values_.clear();
        ranDry_ = false;
    }

private:
    std::deque<double> values_;
    bool ranDry_ = false;
    double dryValue_ = 0.0;
    int reseeds_ = 0;
};

}   // namespace zelmora
