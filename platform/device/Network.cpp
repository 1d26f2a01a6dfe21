/*
 * Holds one process-wide reachability value, which starts as and resets to the local network.
 * Being atomic, it can be set and read from different threads without a lock.
 */
#include "platform/device/Network.h"

#include <atomic>

namespace platform::device {
namespace {
std::atomic<NetworkReachability> gReachability{NetworkReachability::ReachableViaLocalAreaNetwork};
}

NetworkReachability Network::Reachability() { return gReachability.load(); }
void Network::SetReachability(NetworkReachability reachability) { gReachability = reachability; }
void Network::Reset() { gReachability = NetworkReachability::ReachableViaLocalAreaNetwork; }

}  // namespace platform::device
