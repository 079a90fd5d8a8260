/*
 * Checks a link before launching it; the result is false if either the check or the launch fails.
 */
#include "engine/platform/link_opener.hpp"

#include "engine/platform/link_url.hpp"

namespace fo {

bool LinkOpener::open(std::string_view url) {
    std::string why;
    if (!isOpenableLink(url, &why)) {
        log("link refused: \"" + printableLink(url) + "\": " + why);
        return false;
    }
    return launch(std::string(url));
}

}  // namespace fo
