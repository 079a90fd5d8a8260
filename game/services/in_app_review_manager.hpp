// The review request of the rating prompt: ask the review service for the flow's
// information; when that succeeds, run the flow with it and drop the information when the
// flow ends. An error ends the request quietly (one debug line). One request at a time.
#pragma once

#include <optional>

#include "game/base/scene_singleton.hpp"
#include "game/services/review_service.hpp"

namespace fo::game {

class InAppReviewManager : public AbstractSingleton<InAppReviewManager> {
public:
    static constexpr const char* kSingletonName = "InAppReviewManager";

    void Review();
    // From Review() until the flow ended or the request failed; the scene reload waits
    // for this (up to a limit) so it does not cut a review short.
    bool pending() const { return pending_; }
    int requestsStarted() const { return requests_; }

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "InAppReviewManager"; }

private:
    void infoArrived(std::optional<ReviewInfo> info, const std::string& error);
    void flowEnded();

    bool pending_ = false;
    int requests_ = 0;
    std::optional<ReviewInfo> info_;
};

}  // namespace fo::game
