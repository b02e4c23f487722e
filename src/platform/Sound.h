// Sound players: a clip, its length, and a request to the host to play it.
#pragma once

#include <string>


enum class Channel { effect = 0, music = 1 };

struct Audio_clip {
    std::string id;       // asset id, e.g. "sfx/list"
    float seconds = 0;    // length of the clip
};

class Scene;

class Sound_player {
public:
    Sound_player() = default;
    Sound_player(Scene* scene, std::string name, Channel channel, Audio_clip clip = {})
        : scene_(scene), name_(std::move(name)), channel_(channel), clip_(std::move(clip)) {}

    void set_clip(Audio_clip clip) {
        clip_ = std::move(clip);
        kept_clip_ = nullptr;
    }
    const Audio_clip& clip() const { return clip_; }
    float clip_length() const { return clip_.seconds; }
    const std::string& name() const { return name_; }
    Channel channel() const { return channel_; }
    void play();

private:
    Scene* scene_ = nullptr;
    std::string name_;
    Channel channel_ = Channel::effect;
    Audio_clip clip_;
    // The same texts kept for the whole run, looked up at the first play: a request to play
    // names them without a copy.
    const std::string* kept_name_ = nullptr;
    const std::string* kept_clip_ = nullptr;
};
