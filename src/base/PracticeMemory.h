// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice of earlier days gives a screen: the facts this pupil missed that are due again,
// each with the random values the screen first drew it from, so that the screen draws it again with
// its own code. The class diary provides it while a pupil practises; without it (no diary, a guest)
// the screens draw as always. Plain C++.
#include <optional>
#include <string>
#include <vector>

namespace zelmora {

class PracticeMemory {
public:
    struct DueFact {
        std::string fact;            // the fact's key (exercises/FactKeyLogic.h)
        std::vector<double> draws;   // the values the screen drew it from
    };

    virtual ~PracticeMemory() = default;
    // A due fact to ask next on `screen`, or nothing: draw a new question. Asked before every
    // question the screen draws by itself, so it can keep to its share of the questions.
    virtual std::optional<DueFact> dueOn(const std::string& screen) = 0;
    // The question now on `screen` asks `fact`, drawn from `draws` (none when they were not kept);
    // `wasDue`: it is the due fact just handed out, and the draws gave that fact again.
    virtual void posed(const std::string& screen, const std::string& fact, const std::vector<double>& draws,
                       bool wasDue) = 0;
};

}   // namespace zelmora
