#pragma once
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

namespace platform {

// A sound's data as the game sees it: a name and a length. No samples are held; nothing is played.
// Content: {"type": "AudioClip", "length": 2.5, "frequency": 44100, "channels": 2}; the name is the
// file's name.
class AudioClip : public Asset {
public:
    static std::unique_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100, int channels = 2);

    void Read(const AssetReader& reader) override;
    float length() const { return _length; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    int samples() const;

private:
    float _length = 0;
    int _frequency = 44100;
    int _channels = 2;
};

}  // namespace platform
