// The in-app review service: first asked for what a review flow needs, then asked to run
// the flow with it. The game never learns whether a review was written.
//
// The engine has no store review service of its own; the product's service opens the
// game's review page in the player's browser through the engine's link opener (web pages
// only, never through a shell), and answers with an error while the device is offline.
// Tests install a service whose answers they control.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fo {
class Runtime;
}

namespace fo::game {

struct ReviewInfo {
    std::string page;  // where the review is written
};

class ReviewService {
public:
    using InfoDone = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
    virtual ~ReviewService() = default;
    // Exactly one answer follows, now or later: the information, or none with an error.
    virtual void requestReviewFlow(InfoDone done) = 0;
    // Runs the review flow; `done` follows when it is over, however it went.
    virtual void launchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

inline constexpr const char* kReviewPage = "https://faceoff.example.org/review";

// The product's service: the review page, opened in the browser.
class BrowserReviewService final : public ReviewService {
public:
    explicit BrowserReviewService(Runtime& rt, std::string page = kReviewPage) : rt_(rt), page_(std::move(page)) {}
    void requestReviewFlow(InfoDone done) override;
    void launchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;

private:
    Runtime& rt_;
    std::string page_;
};

// The service of this runtime: the one installed, else the product's (made on first use).
// It outlives every scene, so a request may finish after the scene that made it is gone.
ReviewService& reviewServiceOf(Runtime& rt);
void installReviewService(Runtime& rt, std::shared_ptr<ReviewService> service);

}  // namespace fo::game
