/*
 * Builds the support mail link and decides which addresses may be opened. FeedbackMailLink runs
 * its variable texts, other than the support address, through PercentEncode, so a "&" or line
 * break in them cannot start a new field. IsOpenableUrl works on the raw text and decodes nothing,
 * so an encoded field name does not match.
 */
#include "core/util/Links.h"

#include <cctype>

namespace brim {

namespace {

// Takes an unsigned char because isalnum is undefined for the negative values that UTF-8 bytes
// have where char is signed.
bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// Only inText is lowered, so inPrefix must already be in lower case.
bool StartsWithNoCase(std::string_view inText, std::string_view inPrefix) {
    if (inText.size() < inPrefix.size()) return false;
    for (std::size_t i = 0; i < inPrefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(inText[i])) != inPrefix[i]) return false;
    return true;
}

bool EqualsNoCase(std::string_view inText, std::string_view inLowerCase) {
    return inText.size() == inLowerCase.size() && StartsWithNoCase(inText, inLowerCase);
}

}  // namespace

// Not to be applied twice: the "%" of a finished triplet would itself become "%25".
std::string PercentEncode(std::string_view inText) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(inText.size());
    for (char c : inText) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            result += c;
        } else {
            result += '%';
            // High half first: a blank, 0x20, gives hex[2] and hex[0], so "%20". A character of
            // several UTF-8 bytes gives one triplet for each byte.
            result += hex[byte >> 4];
            result += hex[byte & 0xF];
        }
    }
    return result;
}

bool IsOpenableUrl(std::string_view inUrl, std::string_view inSupportAddress) {
    for (char c : inUrl) {
        const auto byte = static_cast<unsigned char>(c);
        // Compared as unsigned, bytes from 0x80 up pass; as signed chars they would be negative
        // and refused.
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (StartsWithNoCase(inUrl, scheme)) {
            const auto rest = inUrl.substr(scheme.size());
            const auto hostEnd = rest.find_first_of("/?#");
            const auto host = rest.substr(0, hostEnd);
            return !host.empty() && host.find('@') == std::string_view::npos;
        }
    }
    if (StartsWithNoCase(inUrl, "mailto:") && !inSupportAddress.empty()) {
        const auto rest = inUrl.substr(7);
        const auto query = rest.find('?');
        // An exact match, case included, so a second recipient after a comma fails here.
        if (rest.substr(0, query) != inSupportAddress) return false;
        // The query may carry the subject and the body and nothing else: no further recipients, however
        // their field is spelt or encoded.
        if (query == std::string_view::npos) return true;
        std::string_view fields = rest.substr(query + 1);
        while (true) {
            const auto end = fields.find('&');
            const std::string_view field = fields.substr(0, end);
            const std::string_view name = field.substr(0, field.find('='));
            // Without "=", find gives npos and name spans the whole field, so equal sizes mean no
            // value. This also refuses the empty field left by a trailing "&".
            if (name.size() == field.size() || !(EqualsNoCase(name, "subject") || EqualsNoCase(name, "body")))
                return false;
            if (end == std::string_view::npos) return true;
            fields.remove_prefix(end + 1);
        }
    }
    return false;
}

std::string FeedbackMailLink(std::string_view inSupportAddress, std::string_view inPlayerId,
                             std::string_view inDeviceId) {
    std::string link = "mailto:" + std::string(inSupportAddress) + "?subject=" + PercentEncode("Brimhold Bug/Issue");
    // The fixed parts are already encoded (%3A is the colon, %20 the blank); only the id still
    // needs it.
    link += "&body=Player%20ID%3A%20" + PercentEncode(inPlayerId.empty() ? std::string_view("n/a") : inPlayerId);
    link += "%0D%0ADevice%20Id%3A%20" + PercentEncode(inDeviceId);
    link += "%0D%0A" + PercentEncode("Please enter your message below this line:");
    for (int i = 0; i < 9; ++i) link += "%0D%0A";
    return link;
}

}  // namespace brim
