#pragma once
// One build's version: release type (a, b or r), major.minor.revision and build number, written as
// "r_1.2.2_245". The save file keeps the newest build that has played it, and the save-data file compares
// versions to find files of older builds. The build number outranks everything else in a comparison.

#include <string>
#include <string_view>

namespace brim {

class Locale;

class VersionInfo {
public:
    // Parses a build string such as "r_1.2.2_245". Throws std::invalid_argument on a malformed one.
    explicit VersionInfo(std::string_view inBuildString);
    VersionInfo(std::string_view inReleaseType, std::string_view inVersion, int inBuild);

    const std::string& releaseType() const { return type; }
    int major() const { return majorNumber; }
    int minor() const { return minorNumber; }
    int revision() const { return revisionNumber; }
    int build() const { return buildNumber; }

    // a 1, b 2, r 3.
    int GetReleaseTypeValue() const;
    bool IsGreaterThan(const VersionInfo& inOther) const;
    bool IsEqualTo(const VersionInfo& inOther) const;
    bool IsAlpha() const { return type == "a"; }
    bool IsBeta() const { return type == "b"; }

    // "r_1.2.2_245", which parses back to an equal version.
    std::string ToString() const;
    // "1.2.2".
    std::string ToStringSimple() const;
    // The localised "ALPHA" or "BETA" (nothing for a release), a blank, then "1.2.2" and, with
    // inIncludeBuildNumber, ".245". Without a locale yet, the prefix is the release-type letter.
    std::string ToFormattedString(bool inIncludeBuildNumber, const Locale* inLocale) const;

private:
    std::string type;
    int majorNumber = 0;
    int minorNumber = 0;
    int revisionNumber = 0;
    int buildNumber = 0;
};

// The two values of the build's "data/VERSION": "<build string>|<key>=<file version>".
struct BuildVersion {
    VersionInfo version;
    int fileVersion;
};

// Throws std::invalid_argument when the text is not of that form.
BuildVersion ParseVersionAsset(std::string_view inText);

}  // namespace brim
