/*
 * Runs a review request in two asynchronous steps: Review asks the service for the information,
 * infoArrived launches the flow with it, and flowEnded clears the state. pending_ spans both steps
 * and blocks a second request.
 */
#include "game/services/in_app_review_manager.hpp"

namespace fo::game {

void InAppReviewManager::Review() {
    if (pending_) {
        log().debug("review: a request is already running");
        return;
    }
    // Raised before the service is called, because infoArrived drops an answer that finds it
    // false, even one given at once.
    pending_ = true;
    ++requests_;
    Handle<Component> self(this);
    // The service outlives the scene; an answer for a manager that is gone is dropped.
    reviewServiceOf(runtime()).requestReviewFlow(
        [self](std::optional<ReviewInfo> info, const std::string& error) {
            if (auto* m = static_cast<InAppReviewManager*>(self.get())) m->infoArrived(std::move(info), error);
        });
}

void InAppReviewManager::infoArrived(std::optional<ReviewInfo> info, const std::string& error) {
    if (!pending_) return;
    if (!info) {
        log().debug("review: the request failed (" + (error.empty() ? std::string("no reason given") : error) + ")");
        pending_ = false;
        return;
    }
    // Held in the member so the information stays alive until flowEnded.
    info_ = std::move(info);
    Handle<Component> self(this);
    reviewServiceOf(runtime()).launchReviewFlow(*info_, [self] {
        if (auto* m = static_cast<InAppReviewManager*>(self.get())) m->flowEnded();
    });
}

void InAppReviewManager::flowEnded() {
    info_.reset();
    pending_ = false;
}

void InAppReviewManager::inspect(Inspector& out) const {
    out.field("pending", pending_).field("requestsStarted", requests_);
}

}  // namespace fo::game
