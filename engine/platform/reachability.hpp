// Whether the game may use the network (the link to the game's web page, online extras).
// There is no probing: the player's --offline switch sets it false and the game trusts it.
#pragma once

namespace fo {

class Reachability {
public:
    explicit Reachability(bool online = true) : online_(online) {}

    bool online() const { return online_; }
    void setOnline(bool online) { online_ = online; }

private:
    bool online_;
};

}  // namespace fo
