// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises Zelmora's feedback sounds: four cheerful right-answer jingles and one soft "uh-oh".
// Usage: zelmora_soundgen <outdir>   (writes si1.wav .. si4.wav and no.wav, 16-bit PCM mono)
// Every sound is a table of notes played by one small additive synthesiser; no randomness is
// used, so each build writes byte-for-byte the same files.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kMaxSeconds = 1.5;
constexpr double kFadeSeconds = 0.04;   // raised-cosine fade at each note's end: no clicks

// The colour of a sound: relative strengths of the harmonics 1..5 and the envelope shape.
struct Timbre {
    std::array<double, 5> harmonics;
    double attackSeconds;
    double decayPerSecond;   // exponential decay after the attack
};

// One note: when it starts, how long it rings, its pitch and loudness. `glide` is the pitch ratio
// reached at the note's end (1 = steady), used for the drooping second note of "uh-oh".
struct Note {
    double start;
    double length;
    double hz;
    double volume = 1.0;
    double glide = 1.0;
};

struct Sound {
    const char* fileName;
    Timbre timbre;
    double peak;   // loudness of the loudest sample, 0..1
    std::vector<Note> notes;
};

// Equal-tempered pitch from a MIDI note number (69 = A4 = 440 Hz).
double pitch(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double envelope(const Timbre& timbre, double t, double length)
{
    const double pi = std::numbers::pi;
    double level = t < timbre.attackSeconds ? 0.5 - 0.5 * std::cos(pi * t / timbre.attackSeconds)
                                            : std::exp(-timbre.decayPerSecond * (t - timbre.attackSeconds));
    const double untilEnd = length - t;
    if (untilEnd < kFadeSeconds) level *= 0.5 - 0.5 * std::cos(pi * std::max(untilEnd, 0.0) / kFadeSeconds);
    return level;
}

// Adds one note to the buffer, with the phase accumulated so that a glide stays smooth.
void addNote(std::vector<double>& buffer, const Timbre& timbre, const Note& note)
{
    const auto first = static_cast<std::size_t>(note.start * kSampleRate);
    const auto count = static_cast<std::size_t>(note.length * kSampleRate);
    buffer.resize(std::max(buffer.size(), first + count), 0.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = note.hz * std::pow(note.glide, t / note.length);
        phase += 2.0 * std::numbers::pi * hz / kSampleRate;
        double wave = 0.0;
        for (std::size_t h = 0; h < timbre.harmonics.size(); ++h)
            wave += timbre.harmonics[h] * std::sin(static_cast<double>(h + 1) * phase);
        buffer[first + i] += note.volume * envelope(timbre, t, note.length) * wave;
    }
}

std::vector<double> render(const Sound& sound)
{
    std::vector<double> buffer;
    for (const Note& note : sound.notes) addNote(buffer, sound.timbre, note);
    double loudest = 0.0;
    for (double s : buffer) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0)
        for (double& s : buffer) s *= sound.peak / loudest;
    return buffer;
}

void putLe(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

bool writeWav(const std::filesystem::path& path, const std::vector<double>& samples)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);   // size of the format chunk
    putLe(out, 1, 2);    // PCM
    putLe(out, 1, 2);    // mono
    putLe(out, kSampleRate, 4);
    putLe(out, kSampleRate * 2, 4);   // bytes per second
    putLe(out, 2, 2);                 // bytes per frame
    putLe(out, 16, 2);                // bits per sample
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (double s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        putLe(out, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

// Note names as MIDI numbers, for readable tables.
enum : int {
    C4 = 60,
    E4 = 64,
    G4 = 67,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    F5 = 77,
    G5 = 79,
    A5 = 81,
    B5 = 83,
    C6 = 84,
    D6 = 86,
    F6 = 89
};

std::vector<Sound> feedbackSounds()
{
    const Timbre bell{{1.0, 0.35, 0.12, 0.06, 0.0}, 0.006, 3.5};
    const Timbre horn{{1.0, 0.55, 0.35, 0.18, 0.08}, 0.035, 1.2};
    const Timbre marimba{{1.0, 0.0, 0.0, 0.22, 0.0}, 0.003, 7.0};
    const Timbre flute{{1.0, 0.12, 0.04, 0.0, 0.0}, 0.025, 1.8};
    const Timbre hum{{1.0, 0.2, 0.05, 0.0, 0.0}, 0.06, 2.2};
    return {
        // A bright bell arpeggio climbing an octave.
        {"si1.wav",
         bell,
         0.75,
         {{0.00, 0.45, pitch(C5)}, {0.11, 0.45, pitch(E5)}, {0.22, 0.45, pitch(G5)}, {0.33, 0.85, pitch(C6), 1.2}}},
        // A little horn fanfare ending on a full chord.
        {"si2.wav",
         horn,
         0.7,
         {{0.00, 0.14, pitch(G4)},
          {0.14, 0.14, pitch(C5)},
          {0.28, 0.14, pitch(E5)},
          {0.44, 0.75, pitch(C5), 0.6},
          {0.44, 0.75, pitch(E5), 0.6},
          {0.44, 0.75, pitch(G5), 0.8}}},
        // A quick wooden run up a five-note scale.
        {"si3.wav",
         marimba,
         0.8,
         {{0.00, 0.3, pitch(D5)},
          {0.08, 0.3, pitch(E5)},
          {0.16, 0.3, pitch(G5)},
          {0.24, 0.3, pitch(A5)},
          {0.32, 0.3, pitch(B5)},
          {0.40, 0.7, pitch(D6), 1.2}}},
        // A whistled trill that hops up at the end.
        {"si4.wav",
         flute,
         0.55,
         {{0.00, 0.12, pitch(F5)},
          {0.10, 0.12, pitch(A5)},
          {0.20, 0.12, pitch(F5)},
          {0.30, 0.12, pitch(A5)},
          {0.42, 0.16, pitch(C6)},
          {0.58, 0.7, pitch(F6)}}},
        // Wrong answer: a soft, low "uh-oh" falling a third, the second note drooping a little.
        {"no.wav", hum, 0.26, {{0.00, 0.30, pitch(E4)}, {0.32, 0.60, pitch(C4), 1.0, 0.96}}},
    };
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zelmora_soundgen <outdir>\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::cerr << "cannot create " << outDir << ": " << error.message() << '\n';
        return 1;
    }
    for (const Sound& sound : feedbackSounds()) {
        const std::vector<double> samples = render(sound);
        if (static_cast<double>(samples.size()) / kSampleRate >= kMaxSeconds) {
            std::cerr << sound.fileName << " is longer than " << kMaxSeconds << " s\n";
            return 1;
        }
        if (!writeWav(outDir / sound.fileName, samples)) {
            std::cerr << "cannot write " << (outDir / sound.fileName) << '\n';
            return 1;
        }
    }
    return 0;
}
