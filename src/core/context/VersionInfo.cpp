/*
 * Turns build text into a comparable version and back. A build string is cut at its underscores
 * and its middle piece at the dots, and the constructor that takes the three parts checks them and
 * fills the fields. ParseVersionAsset first cuts off the file version, then sends the rest down
 * the same path. Malformed input throws before a version reaches the caller; comparing and
 * formatting only read the fields.
 */
#include "core/context/VersionInfo.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "core/locale/Locale.h"

namespace brim {

namespace {

// The pieces are views into inText, whose characters must outlive them. Empty pieces are kept, so
// "1..2" gives three and an empty text gives one; the callers' counts include them.
std::vector<std::string_view> Split(std::string_view inText, char inAt) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto at = inText.find(inAt);
        pieces.push_back(inText.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        inText.remove_prefix(at + 1);
    }
}

int ParseInt(std::string_view inText, std::string_view inWhat) {
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.back()))) inText.remove_suffix(1);
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.front()))) inText.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    // from_chars stops at the first character that does not fit a number, so "12b" parses as 12
    // with end at the b; comparing end with the end of the text refuses it. Overflow arrives as an
    // error.
    if (inText.empty() || error != std::errc() || end != inText.data() + inText.size())
        throw std::invalid_argument(fmt::format("{} is not a whole number: '{}'", inWhat, inText));
    return value;
}

}  // namespace

VersionInfo::VersionInfo(std::string_view inBuildString) {
    const auto pieces = Split(inBuildString, '_');
    if (pieces.size() != 3) throw std::invalid_argument("Build string must be exactly three segments");
    *this = VersionInfo(pieces[0], pieces[1], ParseInt(pieces[2], "Build number"));
}

VersionInfo::VersionInfo(std::string_view inReleaseType, std::string_view inVersion, int inBuild) {
    // Stores "R" as "r", the only form the later comparisons know. The cast keeps tolower defined
    // for negative char values.
    for (char c : inReleaseType) type += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (type != "a" && type != "b" && type != "r") throw std::invalid_argument("Release type must be 'a,' 'b', or 'r'");
    const auto pieces = Split(inVersion, '.');
    if (pieces.size() != 3) throw std::invalid_argument("Inner version number must be in the format x.x.x");
    majorNumber = ParseInt(pieces[0], "Major version");
    minorNumber = ParseInt(pieces[1], "Minor version");
    revisionNumber = ParseInt(pieces[2], "Revision");
    buildNumber = inBuild;
}

int VersionInfo::GetReleaseTypeValue() const {
    if (type == "a") return 1;
    if (type == "b") return 2;
    if (type == "r") return 3;
    throw std::logic_error("Could not convert release type to a numerical value");
}

bool VersionInfo::IsGreaterThan(const VersionInfo& inOther) const {
    if (buildNumber != inOther.buildNumber) return buildNumber > inOther.buildNumber;
    if (GetReleaseTypeValue() != inOther.GetReleaseTypeValue())
        return GetReleaseTypeValue() > inOther.GetReleaseTypeValue();
    if (majorNumber != inOther.majorNumber) return majorNumber > inOther.majorNumber;
    if (minorNumber != inOther.minorNumber) return minorNumber > inOther.minorNumber;
    return revisionNumber > inOther.revisionNumber;
}

bool VersionInfo::IsEqualTo(const VersionInfo& inOther) const {
    return GetReleaseTypeValue() == inOther.GetReleaseTypeValue() && majorNumber == inOther.majorNumber &&
           minorNumber == inOther.minorNumber && revisionNumber == inOther.revisionNumber &&
           buildNumber == inOther.buildNumber;
}

std::string VersionInfo::ToString() const {
    return fmt::format("{}_{}.{}.{}_{}", type, majorNumber, minorNumber, revisionNumber, buildNumber);
}

std::string VersionInfo::ToStringSimple() const {
    return fmt::format("{}.{}.{}", majorNumber, minorNumber, revisionNumber);
}

std::string VersionInfo::ToFormattedString(bool inIncludeBuildNumber, const Locale* inLocale) const {
    std::string prefix;
    if (!inLocale)
        prefix = type;
    else if (IsAlpha())
        prefix = inLocale->Get("ALPHA");
    else if (IsBeta())
        prefix = inLocale->Get("BETA");
    // For a release with a locale the prefix is empty and the blank stays in front: " 1.2.2".
    std::string result = prefix + " " + ToStringSimple();
    if (inIncludeBuildNumber) result += fmt::format(".{}", buildNumber);
    return result;
}

BuildVersion ParseVersionAsset(std::string_view inText) {
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.back()))) inText.remove_suffix(1);
    const auto bar = inText.find('|');
    if (bar == std::string_view::npos)
        throw std::invalid_argument("The version asset needs '<build>|<key>=<file version>'");
    // The key is neither checked nor returned: "r_1.2.2_245|x=7" gives that version and file
    // version 7.
    const auto pieces = Split(inText.substr(bar + 1), '=');
    if (pieces.size() < 2) throw std::invalid_argument("The version asset needs '<key>=<file version>' after '|'");
    return BuildVersion{VersionInfo(inText.substr(0, bar)), ParseInt(pieces[1], "File version")};
}

}  // namespace brim
