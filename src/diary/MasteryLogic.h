// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well a pupil knows a fact, from the fact's history: each time it was asked, in the pupil's
// session `session`, and whether it was answered right at the first try. The history is the fact's
// on every exercise screen (a fact's key is the same on all of them). Plain C++ (no Qt).
//
// A session in which the fact was missed even once counts as a missed session. The history is
// replayed through the box schedule (diary/LeitnerLogic.h), so a teacher's "known" is the
// schedule's:
// - NonIncontrato: never asked.
// - Sbagliato: missed in the last session it was asked in.
// - Conosciuto: never missed and right in at least kRightSessionsToKnow sessions; or, once
//   missed, it has left the schedule since its last miss (right at the first try in kBoxes later
//   sessions in a row).
// - InApprendimento: anything else (right since its last miss, not yet long enough; or never
//   missed but asked in fewer sessions).
// Apart from that, a fact is "da ripassare" (to review) when it was missed in at least
// kMissesToReview of the last kSessionsToReview sessions in which it was asked.
#include <vector>

namespace zelmora::diary {

enum class Mastery { NonIncontrato, Sbagliato, InApprendimento, Conosciuto };
inline constexpr int kMasteryLevels = 4;

struct Attempt {
    long session = 0;   // the pupil's session number
    bool rightAtFirstTry = false;
};

struct Standing {
    Mastery mastery = Mastery::NonIncontrato;
    bool toReview = false;
    friend bool operator==(const Standing&, const Standing&) = default;
};

inline constexpr int kRightSessionsToKnow = 3;
inline constexpr int kSessionsToReview = 5;
inline constexpr int kMissesToReview = 2;

// `history` in the order the answers were given (so the sessions never run backwards).
Standing standing(const std::vector<Attempt>& history);

}   // namespace zelmora::diary
