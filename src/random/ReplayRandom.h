// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The source the screens draw from: it hands on the values of the program's own source, and while
// a question is drawn it can keep the values the draw takes, or hand back values kept before, so a
// question is drawn again by the screen's own code. Outside a draw it only hands values on: the
// sequence of values is the source's, value for value. Plain C++ (no Qt).
#include "random/Random.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zelmora {

class ReplayRandom final : public Random {
public:
    // A draw that takes more values than this is not kept (no question takes nearly as many).
    static constexpr std::size_t kMostKept = 256;

    explicit ReplayRandom(Random& source) : source_(source) {}

    double next() override;
    void reseed() override { source_.reseed(); }

    // From now on each value handed out is kept as well, until finish().
    void keep();
    // From now on these values are handed out in turn; past the last, the source's again (kept too).
    void replay(std::vector<double> values);
    // Back to handing values on. The values the draw took since keep() or replay(); none when the
    // draw took more than kMostKept.
    std::optional<std::vector<double>> finish();

private:
    enum class Mode { PassOn, Keep, Replay };

    Random& source_;
    Mode mode_ = Mode::PassOn;
    std::vector<double> kept_;
    std::vector<double> replayed_;
    std::size_t nextReplayed_ = 0;
    bool overflow_ = false;
};

}   // namespace zelmora
