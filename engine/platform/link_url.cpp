/*
 * A link is judged from the whole to its parts: length and raw bytes first, then the scheme, then
 * the authority, which is split into host and port. The first check that fails ends the run
 * through refuse, so later steps may rely on what earlier ones established. printableLink stands
 * apart from this and takes any bytes, so refused links can be printed too.
 */
#include "engine/platform/link_url.hpp"

#include <cctype>
#include <cstdio>

namespace fo {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Equal sizes turn the prefix test into a whole match, so an empty scheme does not pass for
// "http".
bool equalsNoCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && startsWithNoCase(text, lower);
}

// The result is always false, so a check can store its reason and return in one expression. A null
// why just drops the reason, and an accepted link leaves why untouched.
bool refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

// Registered names: letters, digits, '-', '.', '_' , percent-escapes, and raw UTF-8 for
// international domain names. Anything else ('\\', '<', quotes...) has no business here.
bool isHostChar(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '%' || c >= 0x80;
}

bool checkPort(std::string_view port, std::string* why) {
    if (port.empty()) return true;  // "host:" is legal and means the default port
    // Five digits at most keep the sum below 100000, so it cannot overflow. The limit counts
    // leading zeros: "000080" is refused.
    if (port.size() > 5) return refuse(why, "port \"" + std::string(port) + "\" is out of range");
    unsigned value = 0;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return refuse(why, "port \"" + std::string(port) + "\" is not a number");
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) return refuse(why, "port \"" + std::string(port) + "\" is out of range");
    return true;
}

}  // namespace

bool isOpenableLink(std::string_view url, std::string* why) {
    if (url.empty()) return refuse(why, "the link is empty");
    if (url.size() > kMaxLinkLength)
        return refuse(why, "the link is " + std::to_string(url.size()) + " bytes long, more than " +
                               std::to_string(kMaxLinkLength));
    // Reading bytes as unsigned matters: as negative chars, UTF-8 bytes would fall below 0x20 and
    // count as control characters.
    for (unsigned char c : url) {
        if (c == ' ') return refuse(why, "the link contains a space");
        if (c < 0x20 || c == 0x7F) return refuse(why, "the link contains a control character");
    }
    if (url.front() == '-') return refuse(why, "the link starts with '-' and would be read as an option");

    std::string_view rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else {
        auto colon = url.find(':');
        auto slash = url.find('/');
        bool hasScheme = colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash);
        std::string_view scheme = hasScheme ? url.substr(0, colon) : std::string_view{};
        // "http:example.com" or "https:/x" is a web scheme written wrong, not a foreign one.
        bool webScheme = equalsNoCase(scheme, "http") || equalsNoCase(scheme, "https");
        if (hasScheme && !webScheme)
            return refuse(why, "scheme \"" + std::string(scheme) + ":\" is not http or https");
        return refuse(why, "not a web link (it must start with http:// or https://)");
    }

    // With no delimiter the search gives npos and the whole rest is the authority. An '@' later,
    // in the path or query, is therefore allowed.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos)
        return refuse(why, "the link has a user name before the host");

    std::string_view host, port;
    if (!authority.empty() && authority.front() == '[') {  // IPv6 literal, e.g. [::1]:8080
        auto close = authority.find(']');
        if (close == std::string_view::npos) return refuse(why, "the IPv6 host has no closing ']'");
        // For "[::1]:8080" close is 4, so host is "::1", after is ":8080" and port becomes "8080".
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return refuse(why, "unexpected text after the IPv6 host");
        if (!after.empty()) port = after.substr(1);
        for (unsigned char c : host)
            if (!std::isxdigit(c) && c != ':' && c != '.')
                return refuse(why, "the IPv6 host contains '" + std::string(1, static_cast<char>(c)) + "'");
    } else {
        // The first colon splits, so in "a:1:2" the port is "1:2" and checkPort refuses it.
        auto colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
        for (unsigned char c : host)
            if (!isHostChar(c))
                return refuse(why, "the host contains '" + std::string(1, static_cast<char>(c)) + "'");
    }
    if (host.empty()) return refuse(why, "the link has no host");
    return checkPort(port, why);
}

std::string printableLink(std::string_view url) {
    constexpr std::size_t kShown = 200;
    std::string out;
    // The cut counts input bytes, and an escaped byte takes four characters, so the result can
    // reach 803 characters.
    for (unsigned char c : url.substr(0, kShown)) {
        if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (url.size() > kShown) out += "...";
    return out;
}

}  // namespace fo
