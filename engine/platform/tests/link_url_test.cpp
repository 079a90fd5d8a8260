/*
 * Runs tables of links through isOpenableLink and checks the verdict and, for refusals, a fragment
 * of the reason. The fragment shows that the intended check fired and not just some other one.
 * printableLink is tested last and also used in the failure messages.
 */
#include "engine/platform/link_url.hpp"

#include <gtest/gtest.h>

namespace fo {
namespace {

TEST(LinkUrl, WebLinksAreAccepted) {
    // Covers mixed case, an empty port, an IPv6 host, and a host in raw UTF-8, whose bytes are all
    // 0x80 or above.
    const char* accepted[] = {
        "https://example.com",
        "http://example.com/",
        "HTTPS://Example.COM/Path?q=1&r=2#frag",
        "https://sub.example.co.uk:8443/a/b",
        "http://localhost:8080",
        "http://host:/default-port",
        "http://[::1]:8080/x",
        "https://xn--bcher-kva.example/",
        "https://\xE4\xBE\x8B\xE3\x81\x88.jp/",
        "https://example.com/a?x=$(id);y=`id`|z",  // harmless: no shell ever sees it
    };
    for (const char* url : accepted) {
        std::string why;
        EXPECT_TRUE(isOpenableLink(url, &why)) << url << ": " << why;
    }
}

TEST(LinkUrl, EverythingElseIsRefusedWithTheReason) {
    struct Case {
        std::string url;
        const char* reason;
    };
    // Many links could fail more than one check, so the reasons also pin the order: "--help" is
    // refused for its '-' before its scheme is examined. The last link has 20 + 4096 bytes, which
    // is over the limit.
    const Case refused[] = {
        {"", "empty"},
        {"file:///etc/passwd", "scheme \"file:\""},
        {"javascript:alert(1)", "scheme \"javascript:\""},
        {"ftp://example.com", "scheme \"ftp:\""},
        {"/usr/bin/evil", "not a web link"},
        {"example.com", "not a web link"},
        {"http:/example.com", "not a web link"},
        {"--help", "starts with '-'"},
        {"-https://example.com", "starts with '-'"},
        {"https://", "no host"},
        {"https:///path", "no host"},
        {"https://:80/", "no host"},
        {"https://exa mple.com", "space"},
        {"https://example.com/\n", "control character"},
        {"https://example.com/\t", "control character"},
        {"https://example.com/\x7F", "control character"},
        {std::string("https://example.com/\0x", 22), "control character"},
        {"https://user:pw@example.com", "user name"},
        {"https://good.example\\@evil.example", "user name"},
        {"https://ex<ample.com", "host contains '<'"},
        {"https://ex\\ample.com", "host contains '\\'"},
        {"https://example.com:99999", "out of range"},
        {"https://example.com:0", "out of range"},
        {"https://example.com:80a", "not a number"},
        {"https://[::1", "closing ']'"},
        {"https://[::1]x", "after the IPv6 host"},
        {"https://[::g]", "IPv6 host contains 'g'"},
        {"https://example.com/" + std::string(kMaxLinkLength, 'a'), "bytes long"},
    };
    for (const Case& c : refused) {
        std::string why;
        // Some of these links hold control bytes, so they are escaped before being printed.
        EXPECT_FALSE(isOpenableLink(c.url, &why)) << printableLink(c.url);
        EXPECT_NE(why.find(c.reason), std::string::npos) << printableLink(c.url) << ": " << why;
    }
}

TEST(LinkUrl, PrintableFormEscapesControlBytesAndCutsLongLinks) {
    EXPECT_EQ(printableLink("a\nb\x1B"), "a\\x0Ab\\x1B");
    std::string shown = printableLink(std::string(1000, 'a'));
    // 200 bytes are kept and "..." is added, which makes 203.
    EXPECT_LT(shown.size(), 300u);
    EXPECT_TRUE(shown.ends_with("..."));
}

}  // namespace
}  // namespace fo
