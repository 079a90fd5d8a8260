/*
 * Keeps one review service per runtime in a value slot under a fixed key, and carries out the
 * browser version, whose two steps both answer before they return.
 */
#include "game/services/review_service.hpp"

#include "engine/core/runtime.hpp"
#include "engine/harness/services.hpp"

namespace fo::game {

namespace {
constexpr const char* kKey = "faceoff.review";

struct Holder {
    std::shared_ptr<ReviewService> service;
};
}  // namespace

void BrowserReviewService::requestReviewFlow(InfoDone done) {
    if (!Services::of(rt_).platform.reachability.online()) {
        done(std::nullopt, "no network");
        return;
    }
    done(ReviewInfo{page_}, "");
}

void BrowserReviewService::launchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
    PlatformServices& platform = Services::of(rt_).platform;
    if (!platform.links || !platform.links->open(info.page))
        rt_.log().debug("review: the review page could not be opened");
    // Runs even when the page did not open; that failure is only logged.
    if (done) done();
}

void installReviewService(Runtime& rt, std::shared_ptr<ReviewService> service) {
    auto h = std::make_shared<Holder>();
    h->service = std::move(service);
    rt.setValue(kKey, h);
}

ReviewService& reviewServiceOf(Runtime& rt) {
    auto* h = rt.value<Holder>(kKey);
    // A holder with a null service counts as none, so installing null brings the browser service
    // back on the next call.
    if (!h || !h->service) {
        installReviewService(rt, std::make_shared<BrowserReviewService>(rt));
        // The install stored a new holder, so the pointer must be read again.
        h = rt.value<Holder>(kKey);
    }
    return *h->service;
}

}  // namespace fo::game
