/*
 * Builds clip descriptions from code or from content, forcing length, frequency and channels into
 * a usable range on both routes.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AssetReader.h"
#include "platform/system/Convert.h"

namespace platform {

NH_REGISTER_ASSET(AudioClip);

// Non-positive arguments fall back to 0 seconds, 44100 Hz and 1 channel.
std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->_length = lengthSeconds > 0 ? lengthSeconds : 0;
    clip->_frequency = frequency > 0 ? frequency : 44100;
    clip->_channels = channels > 0 ? channels : 1;
    return clip;
}

void AudioClip::Read(const AssetReader& r) {
    r.Read("length", _length);
    r.Read("frequency", _frequency);
    r.Read("channels", _channels);
    _length = std::max(0.0f, _length);
    _frequency = std::max(1, _frequency);
    _channels = std::max(1, _channels);
}

// Counts samples per channel: 2.5 s at 44100 Hz gives 110250, whether mono or stereo.
int AudioClip::samples() const { return SaturatingCast<int>(std::floor(static_cast<double>(_length) * _frequency)); }

}  // namespace platform
