/*
 * Reads the line-based text of an effect into a SoundRecipe. Each line is cut at a semicolon and
 * split into words; the first word picks the setting, and a LineReader takes the rest in order,
 * checking ranges and throwing a SourceError with file and line on a fault. Settings for the whole
 * sound come before the first layer line, and later lines change the layer opened last. Sweep::At
 * and SoundRecipe::Seconds then answer questions about the parsed values.
 */
#include "brimhold-bake/sound/SoundRecipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace brim::bake {

// An exponential sweep covers equal ratios in equal times: from 200 to 800, halfway is 400, where
// a straight one gives 500. It needs both ends above zero, so otherwise the straight form is used.
double Sweep::At(double inFraction) const {
    const double f = std::clamp(inFraction, 0.0, 1.0);
    if (exponential && from > 0 && to > 0) return from * std::pow(to / from, f);
    return from + (to - from) * f;
}

// A set length wins even when layers or their echoes run past it. Otherwise the latest layer end
// counts, echo tail included, whatever the order of the layers.
double SoundRecipe::Seconds() const {
    if (length) return *length;
    double end = 0;
    for (const SoundLayer& layer : layers) end = std::max(end, layer.End());
    return end;
}

std::optional<double> ParsePitch(const std::string& inWord) {
    if (inWord.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        const double hz = std::stod(inWord, &used);
        // A word counts as a number only if all of it was read. Zero and negative values are
        // refused here instead of being tried as notes.
        if (used == inWord.size()) return hz > 0 ? std::optional(hz) : std::nullopt;
    } catch (const std::exception&) {
    }
    // Indexed by letter from A, while the values count semitones up from C, because octave numbers
    // change at C.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(inWord[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    std::size_t at = 1;
    // The accidental is looked for after the letter, so in "Bb3" the first b is the note and the
    // second the flat: 11 - 1 = 10.
    if (at < inWord.size() && (inWord[at] == '#' || inWord[at] == 'b')) semitone += inWord[at++] == '#' ? 1 : -1;
    // Exactly one digit must remain, so a bare "A" and "A10" are both refused.
    if (at + 1 != inWord.size() || !std::isdigit(static_cast<unsigned char>(inWord[at]))) return std::nullopt;
    const int octave = inWord[at] - '0';
    // MIDI note numbers put A4 at 12 * 5 + 9 = 69, which gives 440 Hz. "C#5" is 12 * 6 + 1 = 73,
    // about 554.4 Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

// A cursor over the words of one line. The word list must not be empty, because the messages quote
// its first word, and Peek may be called only while More is true.
class LineReader {
public:
    LineReader(const std::filesystem::path& inFile, int inLine, std::vector<std::string> inWords)
        : file(inFile), line(inLine), words(std::move(inWords)) {}

    [[noreturn]] void Fail(const std::string& inWhat) const { throw SourceError(file, line, inWhat); }
    bool More() const { return at < words.size(); }
    const std::string& Peek() const { return words[at]; }
    std::string Word() {
        if (!More()) Fail("expected more after " + words.front());
        return words[at++];
    }
    // Both limits are inclusive. The word is consumed before it is checked, which does no harm
    // because every failure throws.
    double Number(const char* inWhat, double inLow, double inHigh) {
        if (!More()) Fail(fmt::format("expected {} after {}", inWhat, words.front()));
        const std::string& w = words[at++];
        std::size_t used = 0;
        double value = 0;
        try {
            value = std::stod(w, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // Resetting the used count after an exception makes this one test catch words that are no
        // number as well as trailing text such as "12ms". NaN has to be refused here, since it
        // would pass both range comparisons below.
        if (used != w.size() || !std::isfinite(value)) Fail(fmt::format("expected {} as a number, got {}", inWhat, w));
        if (value < inLow || value > inHigh)
            Fail(fmt::format("expected {} from {} to {}, got {}", inWhat, inLow, inHigh, w));
        return value;
    }
    double Pitch() {
        const std::string w = Word();
        auto hz = ParsePitch(w);
        if (!hz || *hz > 20000) Fail("expected a pitch in Hz or a note such as A4, got " + w);
        return *hz;
    }
    void End() const {
        if (More()) Fail("expected the end of the line, got " + words[at]);
    }

private:
    std::filesystem::path file;
    int line;
    std::vector<std::string> words;
    // Starts past word 0, the keyword, which the parser reads for itself.
    std::size_t at = 1;
};

std::optional<Wave> WaveNamed(const std::string& inName) {
    if (inName == "sine") return Wave::SINE;
    if (inName == "square") return Wave::SQUARE;
    if (inName == "saw") return Wave::SAW;
    if (inName == "triangle") return Wave::TRIANGLE;
    if (inName == "noise") return Wave::NOISE;
    return std::nullopt;
}

// An optional trailing "lin" or "exp" for a sweep.
void SweepShape(LineReader& ioLine, Sweep& ioSweep) {
    if (ioLine.More() && (ioLine.Peek() == "lin" || ioLine.Peek() == "exp"))
        ioSweep.exponential = ioLine.Word() == "exp";
}

}  // namespace

SoundRecipe ParseSoundRecipe(const std::filesystem::path& inName, const std::string& inText) {
    SoundRecipe recipe;
    recipe.name = inName.stem().string();
    // An FNV-1a hash of the file's stem gives each name a repeatable default seed. Renaming a
    // recipe therefore changes its noise unless the recipe sets its own seed.
    std::uint32_t hash = 2166136261u;
    for (char c : recipe.name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    recipe.seed = hash;

    std::istringstream in(inText);
    int lineNo = 0;
    // Points into recipe.layers. Adding a layer may move the whole vector, so the pointer is taken
    // again after each push_back.
    SoundLayer* layer = nullptr;
    for (std::string text; std::getline(in, text);) {
        ++lineNo;
        if (auto c = text.find(';'); c != std::string::npos) text.resize(c);
        std::istringstream split(text);
        std::vector<std::string> words;
        for (std::string w; split >> w;) words.push_back(w);
        // Blank and comment-only lines are skipped after they are counted, so reported line
        // numbers match the file.
        if (words.empty()) continue;
        LineReader line(inName, lineNo, words);
        const std::string& key = words[0];

        if (key == "layer") {
            SoundLayer next;
            next.line = lineNo;
            const std::string wave = line.Word();
            auto kind = WaveNamed(wave);
            if (!kind) line.Fail("expected sine, square, saw, triangle or noise, got " + wave);
            next.wave = *kind;
            next.start = line.Number("a start in seconds", 0, 60);
            next.length = line.Number("a length in seconds", 0.001, 60);
            line.End();
            recipe.layers.push_back(next);
            layer = &recipe.layers.back();
            continue;
        }
        // Once a layer is open these keys are no longer accepted: a length line after it falls
        // through to the layer keys and fails.
        if (!layer) {
            if (key == "length") {
                recipe.length = line.Number("a length in seconds", 0.01, 60);
            } else if (key == "level") {
                recipe.levelDb = line.Number("a level in dB", -40, 12);
            } else if (key == "seed") {
                // A double holds every 32-bit integer exactly, so no seed in the range is rounded.
                // A fraction is cut off.
                recipe.seed = static_cast<std::uint32_t>(line.Number("a seed", 0, 4294967295.0));
            } else {
                line.Fail("expected length, level, seed or layer, got " + key);
            }
            line.End();
            continue;
        }
        if (key == "pitch") {
            layer->hasPitch = true;
            // One pitch sets both ends, which makes the sweep constant. "pitch 880 220 lin" then
            // replaces the end and the shape; without a shape word the sweep stays exponential.
            layer->pitch.from = layer->pitch.to = line.Pitch();
            if (line.More() && line.Peek() != "lin" && line.Peek() != "exp") layer->pitch.to = line.Pitch();
            SweepShape(line, layer->pitch);
        } else if (key == "duty") {
            layer->duty = line.Number("a duty from 0.05 to 0.95", 0.05, 0.95);
        } else if (key == "env") {
            layer->attack = line.Number("an attack in seconds", 0, 60);
            layer->decay = line.Number("a decay in seconds", 0, 60);
            // With two numbers the envelope dies away to silence after the decay. The layer's
            // default sustain of 1 would otherwise hold it at full level.
            layer->sustain = 0;
            layer->release = 0;
            if (line.More()) {
                layer->sustain = line.Number("a sustain level", 0, 1);
                layer->release = line.Number("a release in seconds", 0, 60);
            }
        } else if (key == "gain") {
            layer->gain = line.Number("a gain", 0, 4);
        } else if (key == "vibrato") {
            layer->vibratoRate = line.Number("a vibrato rate in Hz", 0, 100);
            layer->vibratoDepth = line.Number("a vibrato depth in semitones", 0, 24);
        } else if (key == "tremolo") {
            layer->tremoloRate = line.Number("a tremolo rate in Hz", 0, 200);
            layer->tremoloDepth = line.Number("a tremolo depth", 0, 1);
        } else if (key == "steps") {
            layer->stepTime = line.Number("a step time in seconds", 0.001, 10);
            // The renderer ignores an empty list of steps, so a step time alone would have no
            // effect.
            if (!line.More()) line.Fail("expected semitone offsets after the step time");
            while (line.More()) layer->steps.push_back(line.Number("a semitone offset", -48, 48));
        } else if (key == "filter") {
            const std::string kind = line.Word();
            if (kind == "low") {
                layer->filter = FilterKind::LOW;
            } else if (kind == "high") {
                layer->filter = FilterKind::HIGH;
            } else if (kind == "band") {
                layer->filter = FilterKind::BAND;
            } else {
                line.Fail("expected low, high or band, got " + kind);
            }
            layer->cutoff.from = layer->cutoff.to = line.Number("a cutoff in Hz", 20, 20000);
            // The optional parts come in a fixed order: end cutoff, shape, then q, as in "filter
            // low 4000 200 exp q 2". Anything that is not one of the three words must be the end
            // cutoff.
            if (line.More() && line.Peek() != "q" && line.Peek() != "lin" && line.Peek() != "exp")
                layer->cutoff.to = line.Number("an end cutoff in Hz", 20, 20000);
            SweepShape(line, layer->cutoff);
            if (line.More()) {
                if (line.Word() != "q") line.Fail("expected q and a resonance");
                layer->resonance = line.Number("a resonance", 0.5, 20);
            }
        } else if (key == "drive") {
            layer->drive = line.Number("a drive", 0, 50);
        } else if (key == "echo") {
            layer->echoDelay = line.Number("an echo delay in seconds", 0.005, 2);
            layer->echoFeedback = line.Number("an echo feedback", 0, 0.95);
            // A fractional count is cut down, so 2.9 gives 2 repeats.
            layer->echoRepeats = static_cast<int>(line.Number("a number of repeats", 1, 32));
        } else {
            line.Fail("expected pitch, duty, env, gain, vibrato, tremolo, steps, filter, drive, echo or layer, got " +
                      key);
        }
        // Shared by all the layer settings above: leftover words are a fault, not something to
        // pass over.
        line.End();
    }
    if (recipe.layers.empty()) throw SourceError(inName, lineNo, "expected at least one layer");
    return recipe;
}

SoundRecipe ReadSoundRecipe(const std::filesystem::path& inFile) {
    std::ifstream in(inFile, std::ios::binary);
    if (!in) throw SourceError(inFile, 0, "cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSoundRecipe(inFile, text.str());
}

}  // namespace brim::bake
