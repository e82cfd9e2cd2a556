/*
 * Holds the clip names the game's code asks for against a catalogue, the source files on disk and
 * measured loudness. CodeSoundAsks turns play calls and named initialisers into names prefixed
 * sfx_ or music_; CheckSounds takes such a list, reads the catalogue, bakes and decodes the listed
 * clips on worker threads, and puts the figures through LevelFaults. Scores are also read as
 * pitches by ScoreMelody and compared in pairs by SharedRun. The prefix ties the steps together:
 * TakeNames and ReadCatalogue write it, SourceOf and the music tests read it. Findings are added
 * by the calling thread alone, never by the workers.
 */
#include "brimhold-check/SoundChecks.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "brimhold-bake/BakeStep.h"
#include "brimhold-bake/sound/AudioStep.h"
#include "brimhold-bake/sound/Loudness.h"
#include "brimhold-bake/sound/OggVorbis.h"
#include "brimhold-check/SourceTokens.h"

namespace brim::check {

namespace {

// Works on its own copy of the text. The cast to unsigned char matters because tolower is
// undefined for a negative char.
std::string Lower(std::string inText) {
    for (char& c : inText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return inText;
}

// An index past the end simply gives false, so callers may look ahead freely; looking back they
// must guard against going below zero themselves.
bool IsMark(const std::vector<Token>& inTokens, std::size_t inAt, char inMark) {
    return inAt < inTokens.size() && inTokens[inAt].kind == Token::MARK && inTokens[inAt].text[0] == inMark;
}

// "hit", "slash_large", "money_1": the shape of a clip's name.
bool IsClipShape(std::string_view inText) {
    // Refuses "a", "Hit" and "step_". The catalogue's names are held to the same shape, so a
    // literal that fails here could not be listed either.
    if (inText.size() < 2 || !std::islower(static_cast<unsigned char>(inText.front())) || inText.back() == '_')
        return false;
    return std::all_of(inText.begin(), inText.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Decides the prefix of the clip and so the folder and the extension of its source; NONE means the
// word has nothing to do with sound.
enum class Kind { NONE, EFFECT, MUSIC };

// Matches whole words, case included. StopMusic and AudioIsPlaying start nothing, but the piece
// they name must exist just as one that is played.
Kind CallKind(const std::string& inWord) {
    if (inWord == "PlaySFX" || inWord == "PlaySound" || inWord == "PlayUISfx") return Kind::EFFECT;
    if (inWord == "PlayMusic" || inWord == "StopMusic" || inWord == "AudioIsPlaying") return Kind::MUSIC;
    return Kind::NONE;
}

// A table cell or a variable that holds a clip's name: named for it at its end ("launchSound",
// "arrivalSounds", "preferredSoundFX", "musicId", "track"), not merely in passing ("trackImage").
Kind NamedKind(const std::string& inWord) {
    // Lower case lets one list of endings serve "musicId", "launchSound" and "TRACK" alike. The
    // ending alone decides: "soundTrack" is MUSIC, since it ends in "track".
    const std::string word = Lower(inWord);
    for (std::string_view end : {"music", "musicid", "track"})
        if (word.ends_with(end)) return Kind::MUSIC;
    for (std::string_view end : {"sound", "sounds", "soundfx", "sfx"})
        if (word.ends_with(end)) return Kind::EFFECT;
    return Kind::NONE;
}

// A literal that is a whole name: not a piece of a join ("step_" + n), nor the far side of a comparison
// (id == "nectar_junkie").
bool IsWholeName(const std::vector<Token>& inTokens, std::size_t inAt) {
    // The literal may stand on either side of the plus, so both neighbours are looked at. The test
    // on inAt keeps the index from wrapping below zero.
    if (IsMark(inTokens, inAt + 1, '+') || (inAt > 0 && IsMark(inTokens, inAt - 1, '+'))) return false;
    // Marks are single characters, so == and != arrive as two tokens. A lone = before the literal
    // is an assignment and lets it through.
    if (inAt >= 2 && IsMark(inTokens, inAt - 1, '=') &&
        (IsMark(inTokens, inAt - 2, '=') || IsMark(inTokens, inAt - 2, '!')))
        return false;
    // The same comparison with the literal written first, as in "hit" == id.
    if (IsMark(inTokens, inAt + 1, '=') && IsMark(inTokens, inAt + 2, '=')) return false;
    if (IsMark(inTokens, inAt + 1, '!') && IsMark(inTokens, inAt + 2, '=')) return false;
    return inTokens[inAt].kind == Token::TEXT && IsClipShape(inTokens[inAt].text);
}

// The literals from inFrom up to where the argument list or the initialiser ends: the bracket that
// closes what was open before it, or, with inUntilComma, a comma or semicolon outside every bracket.
void TakeNames(const std::vector<Token>& inTokens, std::size_t inFrom, bool inUntilComma, Kind inKind,
               const std::string& inWho, std::vector<SoundAsk>& ioAsks) {
    // A call's scan starts on its own opening bracket, so depth goes to 1 at once and the matching
    // bracket brings it back to 0. An initialiser's scan starts after the = at depth 0.
    int depth = 0;
    for (std::size_t k = inFrom; k < inTokens.size(); ++k) {
        const Token& t = inTokens[k];
        if (t.kind == Token::MARK) {
            const char c = t.text[0];
            if (c == '(' || c == '[' || c == '{') ++depth;
            if (c == ')' || c == ']' || c == '}') {
                // Below zero the scan has left the braces or brackets around the initialiser, as
                // at the last } of {.launchSound = "hit"}.
                if (--depth < 0) return;
                if (depth == 0 && !inUntilComma) return;
            }
            // Commas inside brackets do not count, so in arrivalSounds = {"hit", "thud"}, both
            // names are taken and only the comma after the closing brace ends the scan.
            if (depth == 0 && (c == ';' || (inUntilComma && c == ','))) return;
        } else if (IsWholeName(inTokens, k)) {
            // "hit" becomes "sfx_hit" and, for music, "music_hit". Anything but MUSIC gets sfx_,
            // so callers must not pass NONE. Both arms of a ternary are met on the way and both
            // are taken.
            ioAsks.push_back({(inKind == Kind::MUSIC ? "music_" : "sfx_") + t.text, inWho});
        }
    }
}

// The clip carries its prefix, in the form TakeNames gives, so that the two can be compared as
// plain strings; the line is kept for the findings.
struct CatalogueLine {
    std::string clip;
    int line = 0;
};

// Reads lines such as "sfx hit" into "sfx_hit". A malformed line is reported and left out, so a
// clip it was meant to list counts as unlisted afterwards.
std::vector<CatalogueLine> ReadCatalogue(const std::filesystem::path& inFile, Findings& ioFindings) {
    std::vector<CatalogueLine> lines;
    std::istringstream text(ReadSourceFile(inFile));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Counted before the line is skipped, so that the numbers in the findings match the file,
        // starting from 1.
        ++number;
        if (line.empty() || line[0] == ';') continue;
        std::istringstream words(line);
        std::string kind, name, rest;
        words >> kind >> name >> rest;
        // A third word fills rest and makes the line malformed. So does a line of blanks alone,
        // which is not empty and leaves kind without a value.
        if ((kind != "sfx" && kind != "music") || !IsClipShape(name) || !rest.empty()) {
            ioFindings.AddForFile(fmt::format("assets/sound/catalogue.txt:{}", number),
                                  "expected 'sfx NAME' or 'music NAME', got '" + line + "'");
            continue;
        }
        lines.push_back({kind + "_" + name, number});
    }
    return lines;
}

// Turns a level into decibels: 1 gives 0 and 0.05 about -26. Silence has no logarithm, so zero and
// below are shown as -120.
double Db(double inLevel) { return inLevel > 0 ? 20 * std::log10(inLevel) : -120.0; }

// A clip's source in the tree: assets/sound/NAME.sfx or assets/music/NAME.abc.
std::filesystem::path SourceOf(const std::filesystem::path& inAssets, const std::string& inClip) {
    // Cuts the prefix off, six characters for "music_" and four for "sfx_": "sfx_hit" gives
    // sound/hit.sfx. A name without "music_" is taken to start with "sfx_".
    if (inClip.starts_with("music_")) return inAssets / "music" / (inClip.substr(6) + ".abc");
    return inAssets / "sound" / (inClip.substr(4) + ".sfx");
}

}  // namespace

// The asks come in the order of the sorted files and may repeat a clip; CheckSounds sorts out the
// repeats and names the first asker.
std::vector<SoundAsk> CodeSoundAsks(const std::filesystem::path& inSrc) {
    std::vector<SoundAsk> asks;
    for (const auto& path : SourceFiles(inSrc)) {
        const std::vector<Token> tokens = Tokenise(ReadSourceFile(path));
        const std::string who = "src/" + std::filesystem::relative(path, inSrc).generic_string();
        // Stops one short of the end, as a word with nothing after it can neither call nor hold
        // anything.
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            if (tokens[i].kind != Token::WORD) continue;
            if (const Kind call = CallKind(tokens[i].text); call != Kind::NONE && IsMark(tokens, i + 1, '(')) {
                TakeNames(tokens, i + 1, false, call, who, asks);
                // Without this a PlaySound call would be taken twice, since its name also ends in
                // "sound" and is followed by a bracket.
                continue;
            }
            const Kind named = NamedKind(tokens[i].text);
            if (named == Kind::NONE) continue;
            // A second = makes it a comparison, which gives the variable no clip. The other branch
            // takes initialisers such as sound{"hit"} and sound("hit").
            if (IsMark(tokens, i + 1, '=') && !IsMark(tokens, i + 2, '='))
                TakeNames(tokens, i + 2, true, named, who, asks);
            else if (IsMark(tokens, i + 1, '{') || IsMark(tokens, i + 1, '('))
                TakeNames(tokens, i + 1, false, named, who, asks);
        }
    }
    return asks;
}

// The window is in seconds, so inChannels is needed to find its length in samples. The count at
// full scale is of single values in the span, of either sign.
ClipLevels MeasureClip(std::span<const float> inSamples, int inChannels, double inWindowSeconds) {
    ClipLevels levels;
    levels.peak = bake::Peak(inSamples);
    levels.loudestRms = bake::LoudestWindowRms(inSamples, inChannels, inWindowSeconds);
    levels.fullScale = static_cast<std::size_t>(
        std::count_if(inSamples.begin(), inSamples.end(), [](float s) { return std::abs(s) >= kFullScale; }));
    return levels;
}

// Gives texts that read on from "CLIP is ". Falling below one floor is enough to be too quiet, and
// a clip can be both too quiet and clipped, with a text for each.
std::vector<std::string> LevelFaults(const ClipLevels& inLevels) {
    std::vector<std::string> faults;
    if (inLevels.peak < kAudiblePeak || inLevels.loudestRms < kAudibleRms)
        faults.push_back(
            fmt::format("too quiet to hear: peak {:.1f} dB, loudest RMS {:.1f} dB (floors {:.0f} and {:.0f})",
                        Db(inLevels.peak), Db(inLevels.loudestRms), Db(kAudiblePeak), Db(kAudibleRms)));
    if (inLevels.fullScale > 0) faults.push_back(fmt::format("clipped: {} samples at full scale", inLevels.fullScale));
    return faults;
}

// Finds where the first voice's music starts, then walks its lines character by character,
// gathering octave marks and accidentals into one number a note. Characters without a branch, such
// as rests, lengths and bar lines, fall through and add nothing.
std::vector<int> ScoreMelody(const std::string& inAbc) {
    // The body of the first voice: from its second "V:" line (the first names the voices) or, for a
    // score of one voice, from the key line; to the next voice.
    std::istringstream text(inAbc);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    std::string firstVoice;
    std::size_t from = lines.size();
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].starts_with("V:")) {
            // The id ends at the first blank, so "V:1 clef=treble" gives "1". Without a blank the
            // subtraction still leaves a count beyond the line, and substr takes all the rest.
            const std::string id = lines[k].substr(2, lines[k].find_first_of(" \t", 2) - 2);
            if (firstVoice.empty()) {
                firstVoice = id;
            } else if (id == firstVoice) {
                from = k + 1;
                break;
            }
        }
    if (from == lines.size() && firstVoice.empty())
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k].starts_with("K:")) from = k + 1;
    std::vector<int> melody;
    static constexpr int kLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    for (std::size_t k = from; k < lines.size() && !lines[k].starts_with("V:"); ++k) {
        const std::string& line = lines[k];
        // Comment and field lines are passed over whole; the letters a to g in a line of lyrics
        // ("w:") would otherwise be read as notes.
        if (line.starts_with("%") ||
            (line.size() > 1 && std::isalpha(static_cast<unsigned char>(line[0])) && line[1] == ':'))
            continue;
        // Chord and accidental state starts afresh on each line.
        bool inChord = false, chordTaken = false;
        int accidental = 0;
        for (std::size_t c = 0; c < line.size(); ++c) {
            const char ch = line[c];
            if (ch == '%') break;
            if (ch == '!' || ch == '"') {  // a decoration or a chord name
                // Jumps to the matching sign, so that the A of "Am" is not taken for a note. If
                // none follows, the rest of the line is dropped.
                const std::size_t close = line.find(ch, c + 1);
                if (close == std::string::npos) break;
                c = close;
            } else if (ch == '[') {
                inChord = true;
                chordTaken = false;
            } else if (ch == ']') {
                inChord = false;
            } else if (ch == '^') {
                // Accidentals add up until a note uses them: ^^ raises by 2 and __ lowers by 2.
                ++accidental;
            } else if (ch == '_') {
                --accidental;
            } else if (ch == '=') {
                accidental = 0;
            } else if ((ch >= 'A' && ch <= 'G') || (ch >= 'a' && ch <= 'g')) {
                // Capitals are the octave from middle C, small letters the one above. So ^c' comes
                // to 0 + 12 + 1, then 12 more for the mark, 25; and _B, to 11 - 1 - 12, which is
                // -2.
                int pitch =
                    kLetter[std::tolower(static_cast<unsigned char>(ch)) - 'a'] + (ch >= 'a' ? 12 : 0) + accidental;
                for (; c + 1 < line.size() && (line[c + 1] == '\'' || line[c + 1] == ','); ++c)
                    pitch += line[c + 1] == '\'' ? 12 : -12;
                accidental = 0;
                // In [CEG] only the C is pushed. Outside a chord chordTaken is set back to false,
                // so single notes always get through.
                if (!inChord || !chordTaken) melody.push_back(pitch);
                chordTaken = inChord;
            }
        }
    }
    return melody;
}

// Compares steps between notes, not the notes: 0 2 4 and 7 9 11 both give 2 2, a shared run of 2.
// Fewer than two notes have no step and share nothing.
std::size_t SharedRun(const std::vector<int>& inA, const std::vector<int>& inB) {
    if (inA.size() < 2 || inB.size() < 2) return 0;
    std::vector<int> a, b;
    for (std::size_t k = 1; k < inA.size(); ++k) a.push_back(inA[k] - inA[k - 1]);
    for (std::size_t k = 1; k < inB.size(); ++k) b.push_back(inB[k] - inB[k - 1]);
    // Only two rows of the table are kept. Entry j is the length of the common run that ends at
    // the j-th step of b; entry 0 stays 0, so that a run can start at the first step.
    std::vector<std::size_t> previous(b.size() + 1, 0), current(b.size() + 1, 0);
    std::size_t longest = 0;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // A match lengthens the run that ended one step earlier in both melodies; a mismatch
            // ends it. The inner loop rewrites entries 1 and up, so the old values left by the
            // swap do no harm.
            current[j] = a[i - 1] == b[j - 1] ? previous[j - 1] + 1 : 0;
            longest = std::max(longest, current[j]);
        }
        std::swap(previous, current);
    }
    return longest;
}

// Works in stages that lean on each other: the catalogue, the asks against it, the baking, the
// summary for each kind, then the melodies. Faults go to ioFindings and the figures to ioNotes.
void CheckSounds(const std::filesystem::path& inTree, const std::vector<SoundAsk>& inAsks, int inJobs,
                 Findings& ioFindings, std::vector<std::string>& ioNotes) {
    const std::filesystem::path assets = inTree / "assets";
    const std::filesystem::path catalogueFile = assets / "sound/catalogue.txt";
    if (!std::filesystem::is_regular_file(catalogueFile)) {
        ioFindings.AddForFile("assets/sound/catalogue.txt", "missing: it lists every clip the game asks for");
        // Going on would report each asked clip as unlisted when the one cause is the missing
        // file.
        return;
    }
    const std::vector<CatalogueLine> catalogue = ReadCatalogue(catalogueFile, ioFindings);
    std::map<std::string, int> listed;
    // The first line that lists a clip is kept and later ones are reported against it. The map's
    // sorted order also fixes the order of the baking results and of the melodies.
    for (const CatalogueLine& entry : catalogue)
        if (const auto [at, fresh] = listed.emplace(entry.clip, entry.line); !fresh)
            ioFindings.AddForFile(fmt::format("assets/sound/catalogue.txt:{}", entry.line),
                                  fmt::format("{} is listed already at line {}", entry.clip, at->second));

    // Asked for: listed, and made from a source.
    std::set<std::string> reported;
    // Each clip is judged once, for its first asker. It can give two findings, one for the missing
    // line and one for the missing source.
    for (const SoundAsk& ask : inAsks) {
        if (!reported.insert(ask.clip).second) continue;
        if (!listed.contains(ask.clip))
            ioFindings.AddForFile("assets/sound/catalogue.txt",
                                  ask.clip + " is not listed (asked by " + ask.askedBy + ")");
        if (!std::filesystem::is_regular_file(SourceOf(assets, ask.clip)))
            ioFindings.AddForFile(std::filesystem::relative(SourceOf(assets, ask.clip), inTree).generic_string(),
                                  "missing: the clip " + ask.clip + " has no source (asked by " + ask.askedBy + ")");
    }

    // Every listed clip baked as the build bakes it, decoded as the game plays it, and measured.
    struct Measured {
        std::string clip;
        ClipLevels levels;
        std::string fault;  // the baker's refusal
        bool baked = false;
        double passSeconds = 0;  // music: one pass, without the clean head the loop starts after
    };
    // Filled in full before the threads start, because they hold references into it. A listed clip
    // without a source is reported here unless the asks above have already covered it.
    std::vector<Measured> results;
    for (const auto& [clip, line] : listed)
        if (std::filesystem::is_regular_file(SourceOf(assets, clip)))
            results.push_back({clip, {}, {}, false});
        else if (!reported.contains(clip))
            ioFindings.AddForFile(
                fmt::format("assets/sound/catalogue.txt:{}", line),
                clip + " has no source " + std::filesystem::relative(SourceOf(assets, clip), inTree).generic_string());
    // The process id keeps two runs at the same time out of each other's directory.
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / fmt::format("brimhold-check-audio-{}", static_cast<long>(::getpid()));
    std::atomic<std::size_t> next = 0;
    auto worker = [&] {
        // The atomic counter hands each index to one thread only, so each writes its own Measured
        // without a lock.
        for (std::size_t i; (i = next++) < results.size();) {
            Measured& m = results[i];
            const bool music = m.clip.starts_with("music_");
            // An exception that left the thread's function would end the whole program. Caught
            // here, it becomes a finding for this clip and the thread takes the next.
            try {
                const bake::BakedClip clip =
                    music ? bake::BakeMusic(SourceOf(assets, m.clip), bake::SoundFontPath(), work)
                          : bake::BakeEffect(SourceOf(assets, m.clip));
                const bake::DecodedAudio audio = bake::DecodeOggVorbis(clip.ogg);
                // Music is judged over windows of 0.4 s and effects over 0.1 s.
                m.levels = MeasureClip(audio.samples, audio.channels, music ? 0.4 : 0.1);
                m.passSeconds = clip.seconds - clip.loopStart;
                // Set last, so that a throw while baking, decoding or measuring leaves it false.
                m.baked = true;
            } catch (const std::exception& error) {
                m.fault = error.what();
            }
        }
    };
    std::vector<std::thread> threads;
    // Zero or a negative number of jobs still gets one thread, and no more than eight are started.
    for (int t = 0; t < std::clamp(inJobs, 1, 8); ++t) threads.emplace_back(worker);
    // The results may be read only after this; until then the workers are still writing them.
    for (std::thread& t : threads) t.join();
    std::error_code ignored;
    // With the error code a directory that cannot be removed raises no exception and does not
    // spoil the check.
    std::filesystem::remove_all(work, ignored);

    for (const bool music : {false, true}) {
        std::size_t count = 0, fullScale = 0;
        // The minima start far above any real figure, so that the first baked clip replaces them.
        double quietest = 1e9, loudest = 0, highestPeak = 0, shortest = 1e9, longest = 0;
        for (const Measured& m : results) {
            if (m.clip.starts_with("music_") != music) continue;
            const std::string file = std::filesystem::relative(SourceOf(assets, m.clip), inTree).generic_string();
            if (!m.baked) {
                ioFindings.AddForFile(file, "does not bake: " + m.fault);
                continue;
            }
            for (const std::string& fault : LevelFaults(m.levels)) ioFindings.AddForFile(file, m.clip + " is " + fault);
            // Both limits are allowed: a pass of exactly 45 or 90 s gives no finding.
            if (music && (m.passSeconds < kShortestPass || m.passSeconds > kLongestPass))
                ioFindings.AddForFile(
                    file, fmt::format("{} plays {:.1f} s a pass, where a piece lasts {:.0f} to {:.0f} s", m.clip,
                                      m.passSeconds, kShortestPass, kLongestPass));
            shortest = std::min(shortest, m.passSeconds);
            longest = std::max(longest, m.passSeconds);
            ++count;
            fullScale += m.levels.fullScale;
            quietest = std::min(quietest, m.levels.loudestRms);
            loudest = std::max(loudest, m.levels.loudestRms);
            highestPeak = std::max(highestPeak, m.levels.peak);
        }
        // With nothing baked the starting values still stand, so no note is written.
        if (count > 0)
            ioNotes.push_back(fmt::format(
                "brimhold-check: {} {} baked: loudest-stretch RMS {:.1f} to {:.1f} dB, highest peak {:.1f} dB, "
                "{} samples at full scale{}",
                count, music ? "pieces of music" : "effects", Db(quietest), Db(loudest), Db(highestPeak), fullScale,
                music ? fmt::format(", a pass {:.1f} to {:.1f} s", shortest, longest) : std::string()));
    }

    // Each piece of music its own.
    std::vector<std::pair<std::string, std::vector<int>>> melodies;
    // Reads the scores themselves, so a piece that failed to bake is compared all the same.
    for (const auto& [clip, line] : listed)
        if (clip.starts_with("music_") && std::filesystem::is_regular_file(SourceOf(assets, clip)))
            melodies.emplace_back(clip, ScoreMelody(ReadSourceFile(SourceOf(assets, clip))));
    std::size_t closest = 0;
    // Takes each pair once. A run of 24 intervals, 25 notes, is already a finding, put on the
    // piece later in the alphabet; shorter runs only feed the closest figure.
    for (std::size_t a = 0; a < melodies.size(); ++a)
        for (std::size_t b = a + 1; b < melodies.size(); ++b)
            if (const std::size_t run = SharedRun(melodies[a].second, melodies[b].second); run < kSharedMelody)
                closest = std::max(closest, run);
            else
                ioFindings.AddForFile(
                    std::filesystem::relative(SourceOf(assets, melodies[b].first), inTree).generic_string(),
                    fmt::format("{} plays {} intervals of its melody as {} does: not a composition of its own",
                                melodies[b].first, run, melodies[a].first));
    if (melodies.size() > 1)
        ioNotes.push_back(fmt::format("brimhold-check: the two closest of {} pieces share a run of {} intervals",
                                      melodies.size(), closest));
}

}  // namespace brim::check
