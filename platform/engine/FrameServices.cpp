/*
 * Keeps one process-wide list of frame services and hands it out sorted for the frame. Install
 * fills the list in call order and replaces by name, InOrder sorts a copy, and Describe prints
 * that same order. A service installed while a caller walks InOrder's result therefore shows up
 * only in the next copy.
 */
#include "platform/engine/FrameServices.h"

#include <algorithm>

namespace platform {

namespace {
// Built on the first call, so an Install that runs during static initialization still finds a
// constructed list.
std::vector<FrameService>& Installed() {
    static std::vector<FrameService> services;
    return services;
}
}  // namespace

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "Input";
        case FramePhase::SceneLoads: return "SceneLoads";
        case FramePhase::FixedStep: return "FixedStep";
        case FramePhase::AfterFixedStep: return "AfterFixedStep";
        case FramePhase::BeforeUpdate: return "BeforeUpdate";
        case FramePhase::AfterUpdate: return "AfterUpdate";
        case FramePhase::AfterLateUpdate: return "AfterLateUpdate";
        case FramePhase::EndOfFrame: return "EndOfFrame";
    }
    return "?";
}

void FrameServices::Install(FrameService service) {
    auto& all = Installed();
    auto same = std::find_if(all.begin(), all.end(), [&](const FrameService& s) { return s.name == service.name; });
    // One entry per name makes the name a full tie-break in InOrder.
    if (same != all.end()) *same = std::move(service);
    else all.push_back(std::move(service));
}

std::vector<FrameService> FrameServices::InOrder() {
    std::vector<FrameService> out = Installed();
    // Phases compare by their place in the enum, so reordering FramePhase reorders the frame.
    std::stable_sort(out.begin(), out.end(), [](const FrameService& a, const FrameService& b) {
        if (a.phase != b.phase) return a.phase < b.phase;
        if (a.order != b.order) return a.order < b.order;
        return a.name < b.name;
    });
    return out;
}

std::vector<std::string> FrameServices::Describe() {
    std::vector<std::string> out;
    for (const FrameService& s : InOrder()) out.push_back(std::string(FramePhaseName(s.phase)) + " " + std::to_string(s.order) + " " + s.name);
    return out;
}

}  // namespace platform
