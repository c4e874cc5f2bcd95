// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/MasteryLogic.h"

#include "diary/LeitnerLogic.h"

#include <optional>

namespace zelmora::diary {

// Replays a fact's history once, in order, into one missed flag per session and the fact's current
// box; the mastery comes from the last flag and the box, the review mark from the most recent
// flags.
Standing standing(const std::vector<Attempt>& history)
{
    if (history.empty()) return {};

    // One entry per session, in order: was the fact missed in it?
    std::vector<bool> sessionMissed;
    long lastSession = 0;
    std::optional<Box> box;
    bool everMissed = false;
    for (const Attempt& attempt : history) {
        // The empty check opens the first entry even when its session number is 0, the value
        // lastSession starts with.
        if (sessionMissed.empty() || attempt.session != lastSession) {
            sessionMissed.push_back(false);
            lastSession = attempt.session;
        }
        if (!attempt.rightAtFirstTry) {
            sessionMissed.back() = true;
            everMissed = true;
        }
        box = afterAnswer(box, attempt.rightAtFirstTry, attempt.session);
    }

    Standing result;
    if (sessionMissed.back())
        result.mastery = Mastery::Sbagliato;
    else if (everMissed)
        result.mastery = box ? Mastery::InApprendimento : Mastery::Conosciuto;
    else
        result.mastery = static_cast<int>(sessionMissed.size()) >= kRightSessionsToKnow ? Mastery::Conosciuto
                                                                                        : Mastery::InApprendimento;

    int misses = 0;
    const std::size_t recent = sessionMissed.size() < kSessionsToReview ? sessionMissed.size() : kSessionsToReview;
    // Six sessions with misses in the first and third give 1 0 1 0 0 0: the last five hold one
    // miss, so the fact is not to review.
    for (std::size_t i = sessionMissed.size() - recent; i < sessionMissed.size(); ++i) misses += sessionMissed[i];
    result.toReview = misses >= kMissesToReview;
    return result;
}

}   // namespace zelmora::diary
