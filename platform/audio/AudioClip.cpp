#include "platform/audio/AudioClip.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/system/Convert.h"
#include "platform/system/JsonGlue.h"

namespace platform {

NH_REGISTER_ASSET(AudioClip);

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->_length = lengthSeconds > 0 ? lengthSeconds : 0;
    clip->_frequency = frequency > 0 ? frequency : 44100;
    clip->_channels = channels > 0 ? channels : 1;
    return clip;
}

void AudioClip::Read(const nlohmann::json& data) {
    _length = std::max(0.0f, platform::Read<float>(data, "length", 0.0f));
    _frequency = std::max(1, platform::Read<int>(data, "frequency", 44100));
    _channels = std::max(1, platform::Read<int>(data, "channels", 2));
}

int AudioClip::samples() const { return SaturatingCast<int>(std::floor(static_cast<double>(_length) * _frequency)); }

}  // namespace platform
