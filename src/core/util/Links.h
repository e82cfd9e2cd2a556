#pragma once
// Addresses the game hands to the operating system. Only web pages (http, https) and the game's own
// support mail link may be opened; everything a player or a server can put into an address is
// percent-encoded first, so that it stays one field and cannot add headers or recipients.

#include <string>
#include <string_view>

namespace brim {

// Every byte outside the unreserved set (letters, digits, "-", ".", "_", "~") as "%XX".
std::string PercentEncode(std::string_view inText);

// True for an http or https address with a host, and for a mailto link to inSupportAddress and no one
// else. Anything else (other schemes, control characters, blanks) is refused.
bool IsOpenableUrl(std::string_view inUrl, std::string_view inSupportAddress);

// The support mail: subject "Brimhold Bug/Issue" and a body naming the player's backend id ("n/a" when not
// logged in) and the device id, then a line to write below and nine empty lines.
std::string FeedbackMailLink(std::string_view inSupportAddress, std::string_view inPlayerId,
                             std::string_view inDeviceId);

}  // namespace brim
