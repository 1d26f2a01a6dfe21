#pragma once

namespace platform::device {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the platform reports about the network; no request is sent. Reachable through a local network
// unless set otherwise.
class Network {
public:
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);
    static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }
    static void Reset();
};

}  // namespace platform::device
