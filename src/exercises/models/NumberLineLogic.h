// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A series on the graduated line: a reference tick with its number, then five ticks asked one after
// the other, none asked twice and never the reference. A tick is used exactly while it is red.
// Plain C++: the screen only paints what this says.
#include <vector>

namespace zelmora {
class Random;
}   // namespace zelmora

namespace zelmora::models {

class NumberLineSeries {
public:
    static constexpr int kRightPerSeries = 5;
    // The lines that do not start from 0 draw their first number from 0 to kStartChoices - 1.
    static constexpr int kStartChoices = 11;

    // `ticks` ticks; `drawsStart`: tick 0 stands for a number drawn anew for each series,
    // otherwise for 0.
    NumberLineSeries(int ticks, bool drawsStart);

    // A new series: every tick free, the reference tick drawn (then the first number) and used.
    // When some number of the line could pass the class's `limite`, the first number is drawn
    // first, from 0 to limite - 5, and only the ticks whose numbers stay within the limite are
    // drawn (six at least: the reference and the five asked).
    void start(Random& random, int limite = 20);
    // Draws ticks among the usable ones until a free one comes up, uses it and asks it.
    int askNext(Random& random);
    // Counts a right answer; true when it ends the series.
    bool countRight();

    int ticks() const { return static_cast<int>(used_.size()); }
    // The ticks 0 to usable() - 1 are the ones the series may draw.
    int usable() const { return usable_; }
    bool used(int tick) const { return used_.at(static_cast<std::size_t>(tick)); }
    int numberOf(int tick) const { return inizio_ + tick; }
    int reference() const { return reference_; }
    int tacca() const { return tacca_; }
    int inizio() const { return inizio_; }
    int quanteGiuste() const { return quanteGiuste_; }
    bool over() const { return quanteGiuste_ >= kRightPerSeries; }
    // The number expected for the tick asked.
    int expected() const { return numberOf(tacca_); }

private:
    std::vector<bool> used_;
    bool drawsStart_;
    int usable_ = 0;
    int reference_ = 0;
    int tacca_ = 0;
    int inizio_ = 0;
    int quanteGiuste_ = 0;
};

}   // namespace zelmora::models
