// The app's engine: the services, the scenes by name, and the entry points the host calls
// (presses, frames, app notifications). Scene loads asked for during an input wait until the
// input is handled, so no handler runs on a torn-down tree.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ads.h"
#include "platform/App.h"
#include "platform/Device_files.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"
#include "platform/Scene.h"
#include "platform/Share.h"

struct Services {
    Rng* rng = nullptr;
    Prefs* prefs = nullptr;
    App* app = nullptr;
    Ads* ads = nullptr;             // none: no advert ever loads
    Share_sheet* share = nullptr;   // none: nothing is shared
    Files* files = nullptr;         // none: every data file is missing
    Device_files* device = nullptr; // none: no file is saved or chosen
};

class Engine {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Engine(Services services);
    ~Engine();
    // The app's engine (the newest one made and not yet gone): class-level helpers of the game
    // reach the services through it, with or without a scene.
    static Engine* current() { return current_; }

    void add_scene(std::string name, Builder builder);
    void load_scene(std::string_view name);
    void unload_scene();  // ends the current scene with nothing after it (tools and tests)
    Scene* scene() const { return scene_.get(); }

    // The source of every draw now: a test's script when one is forced, else the running
    // game's own source while a scene has set one, else the app's.
    Rng& rng() const { return forced_rng_ ? *forced_rng_ : game_rng_ ? *game_rng_ : *services_.rng; }
    // The app's own source, never a game's: seeds of new games, music, anything whose draws
    // must not move a game's sequence.
    Rng& app_rng() const { return *services_.rng; }
    Prefs& prefs() const { return *services_.prefs; }
    App& app() const { return *services_.app; }
    Ads& ads() { return services_.ads ? *services_.ads : no_ads_; }
    Share_sheet& share() { return services_.share ? *services_.share : no_share_; }
    Files& files() const { return services_.files ? *services_.files : no_files_; }
    Device_files& device() { return services_.device ? *services_.device : no_device_; }
    void set_rng(Rng* rng) { services_.rng = rng; }
    void set_files(Files* files) { services_.files = files; }
    void set_game_rng(Rng* rng) { game_rng_ = rng; }
    void force_rng(Rng* rng) { forced_rng_ = rng; }

    bool press(int node_id);  // false when the node could not be pressed
    // The player's line in a text field, cut to `longest_typed` bytes; false when it takes none.
    bool type_text(int node_id, std::string_view text);
    static constexpr std::size_t longest_typed = 200;
    void frame(float dt_seconds);
    void app_paused(bool paused);
    void app_focus(bool focused);
    // The focus as last reported (true until a report says otherwise), for objects made later.
    bool focused() const { return focused_; }
    void app_quit();
    // Nothing else to do now (the page between frames): builds the next panel marked to be
    // built when idle; true while more wait.
    bool idle();
    // An answer of a device service that comes later (an advert loaded, a file written),
    // handled like an input.
    void deliver(const std::function<void()>& answer);

    float time_scale = 1.0f;
    // The words for assistive technology (labels of pictures and numbers, announcements): off
    // where nobody reads them, as in the simulator, so that none is composed.
    bool words = true;
    // Longest step a frame may take: time in the background is not caught up in a burst.
    static constexpr float max_frame_seconds = 0.25f;

    // The language of the page's texts (a BCP 47 tag) and their direction; sent with the next batch.
    void set_page_language(std::string_view tag, bool right_to_left);

    // Which channels the page may play; sent ahead of the sounds of the next batch.
    void set_audio(bool music, bool effects);
    bool music_on() const { return audio_music_; }
    bool effects_on() const { return audio_effects_; }

    // The changes since the last call, as the page protocol's JSON text: a list of entries, each
    // a list that begins with its operation. web/src/protocol.js names the same codes, and a
    // unit test holds the two lists together.
    std::string take_changes_json();
    void discard_changes();
    static constexpr int protocol_version = 5;
    enum class Op : int {
        create = 1,       // id, parent id, name, parts
        destroy = 2,      // id
        field = 3,        // id, field, value
        anim = 4,         // id, animation
        sound = 5,        // player, clip, channel
        scene = 6,        // name of the scene loaded
        page = 7,         // language tag, right to left
        audio = 8,        // music on, effects on
        put_aside = 9,    // id: the page keeps the element with all it shows
        bring_back = 10,  // id, parent id: the element set aside goes back, on top
        layers = 11,      // ids of the open windows and overlays, lowest first, when they changed
        say = 12,         // words for assistive technology to announce: a finding, the night, the verdict
    };
    // What the page tells the game of the app (with a flag), the other way.
    enum class App_event : int { paused = 0, focus = 1, quit = 2 };

    // What is alive in the whole app: after any number of scene loads, only the current scene.
    struct Live {
        int scenes, nodes, behaviours, routines;
        friend bool operator==(const Live&, const Live&) = default;
    };
    static Live live();

private:
    struct Busy;
    void do_load(const std::string& name);
    void settle();
    void broadcast(const std::function<void(Behaviour&)>& fn);

    static inline Engine* current_ = nullptr;
    Engine* previous_ = nullptr;  // the engine that was current before this one
    Services services_;
    No_ads no_ads_;
    No_share_sheet no_share_;
    mutable No_files no_files_;
    No_device_files no_device_;
    Rng* game_rng_ = nullptr;
    Rng* forced_rng_ = nullptr;
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pending_scene_;
    std::string loaded_name_;      // name of a scene loaded since the last batch, for the host
    int old_root_ = 0;
    std::string page_tag_;         // set since the last batch, empty if not
    bool page_rtl_ = false;
    bool audio_music_ = true;
    bool audio_effects_ = true;
    bool audio_changed_ = false;             // root of the scene that was replaced since the last batch
    std::vector<int> layer_ids_;   // scratch of take_changes_json, kept for its room
    int next_id_ = 1;
    int batch_first_id_ = 1;       // nodes from this id on were made since the last batch
    int busy_ = 0;
    bool focused_ = true;
};
