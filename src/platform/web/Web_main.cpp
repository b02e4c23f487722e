// The browser side of the platform: the page's storage, the device's answers, and the calls
// the page host makes into the game. The only C++ that knows there is a browser.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>


#include "game/Data.h"
#include "platform/Engine.h"
#include "platform/Start_config.h"
#include "scenes/Scenes.h"
#include "text/Txt.h"

using emscripten::val;

namespace {
// The host's small storage object catches a refused write (full or private storage) in JS,
// where the exception belongs; a throw must never cross into the game.
val host() { return val::global("bhHost"); }

class Local_storage_backend final : public Prefs_backend {
public:
    std::map<std::string, std::string, std::less<>> read_all() override {
        std::map<std::string, std::string, std::less<>> out;
        const val all = host().call<val>("storeReadAll");
        const int n = all["length"].as<int>();
        for (int i = 0; i + 1 < n; i += 2) out[all[i].as<std::string>()] = all[i + 1].as<std::string>();
        return out;
    }
    bool write(std::string_view key, std::string_view value) override {
        return host().call<bool>("storeSet", std::string(key), std::string(value));
    }
    bool erase(std::string_view key) override { return host().call<bool>("storeRemove", std::string(key)); }
};

// Data files fetched by the page, relative to it, answered by `file_loaded` with the same number.
class Web_files final : public Files {
public:
    void load(std::string_view name, Done done) override {
        const int id = next_id_++;
        waiting_.emplace(id, std::move(done));
        host().call<void>("fetchText", "text/" + std::string(name), id);
    }
    void answer(int id, bool ok, const std::string& text) {
        auto it = waiting_.find(id);
        if (it == waiting_.end()) return;
        Done done = std::move(it->second);
        waiting_.erase(it);
        done(ok ? std::optional<std::string>(text) : std::nullopt);
    }

private:
    int next_id_ = 1;
    std::map<int, Done> waiting_;
};

class Web_app final : public App {
public:
    Platform_kind platform() const override { return Platform_kind::web; }
    std::string system_language() const override { return language; }
    std::string application_id() const override { return "house.blackthorn.game"; }
    std::string data_folder() const override { return "/"; }
    std::int64_t local_time() const override { return std::int64_t(host().call<double>("localTime")); }
    std::string decimal_separator() const override { return separator; }
    void log(std::string_view line) override { host().call<void>("log", std::string(line)); }
    void open_url(std::string_view url) override { host().call<void>("openUrl", std::string(url)); }
    Device_os os() const override { return device_os; }
    std::string launch_parameter(std::string_view name) const override {
        const auto it = launch.find(name);
        return it == launch.end() ? std::string() : it->second;
    }
    void forget_launch_parameter(std::string_view name) override {
        if (const auto it = launch.find(name); it != launch.end()) launch.erase(it);
        host().call<void>("forgetParameter", std::string(name));
    }

    std::string language = "en";
    std::string separator = ".";
    Device_os device_os = Device_os::other;
    std::map<std::string, std::string, std::less<>> launch;
};

// The page's advertising service (the built-in test provider, or a real one behind the same
// calls); its answers come back through ad_event.
class Web_ads final : public Ads {
public:
    void initialize(std::string_view game_id, bool test_mode) override {
        host().call<void>("adsInitialize", std::string(game_id), test_mode);
    }

protected:
    void send(int id, bool show, std::string_view unit) override {
        host().call<void>(show ? "adShow" : "adLoad", id, std::string(unit));
    }
};

// Pictures, files and the share sheet of the page. Files live in the page's own file store
// (the origin-private file system where there is one, memory elsewhere); the page copies
// the bytes it is handed before the call returns.
class Web_share final : public Share_sheet {
public:
    std::string read_asset(std::string_view name) override {
        const val bytes = host().call<val>("readAsset", std::string(name));
        if (!bytes.as<bool>()) return {};
        const std::vector<unsigned char> v = emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
        return std::string(v.begin(), v.end());
    }
    bool write_file(std::string_view path, std::string_view bytes) override {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        return host().call<bool>("writeFile", std::string(path), val(emscripten::typed_memory_view(bytes.size(), p)));
    }
    void capture_screen(std::string_view path, int scale, const Node* subject) override {
        host().call<void>("captureScreen", std::string(path), scale, subject ? subject->id() : -1);
    }
    void prepare_asset(std::string_view name) override { host().call<void>("prepareAsset", std::string(name)); }
    void share(const Share_post& post) override {
        val notes = val::object();
        notes.set("both", post.notes.both);
        notes.set("picture", post.notes.picture_only);
        notes.set("text", post.notes.text_only);
        notes.set("neither", post.notes.neither);
        const bool sheet = host().call<bool>("share", post.path, post.subject, post.message, post.title, notes);
        // The sheet takes the player away from the game; the page reports the focus again
        // when it closes, completed or cancelled.
        if (sheet && engine) engine->app_focus(false);
    }
    Engine* engine = nullptr;
};

// The page's file download, file picker, clipboard and storage; a chosen file comes back
// through `file_chosen` with the number it was asked with.
class Web_device_files final : public Device_files {
public:
    void save_file(std::string_view name, std::string_view text) override {
        host().call<void>("saveFile", std::string(name), std::string(text));
    }
    void choose_file(Chosen done) override {
        // One choice at a time: one the player gave up on answers no more.
        waiting_id_ = next_id_++;
        waiting_ = std::move(done);
        host().call<void>("chooseFile", waiting_id_, int(largest_file));
    }
    void copy_text(std::string_view text) override { host().call<void>("copyText", std::string(text)); }
    void keep_storage() override { host().call<void>("keepStorage"); }
    void answer(int id, bool ok, const std::string& text) {
        if (id != waiting_id_ || !waiting_) return;
        Chosen done = std::exchange(waiting_, {});
        done(ok ? std::optional<std::string>(text) : std::nullopt);
    }

private:
    int next_id_ = 1;
    int waiting_id_ = 0;
    Chosen waiting_;
};

struct Game {
    explicit Game(std::uint64_t seed) : rng(seed), prefs(std::make_unique<Local_storage_backend>()),
                                        engine(Services{&rng, &prefs, &app, &ads, &share, &files, &device}) {
        share.engine = &engine;
    }
    Seeded_rng rng;
    Web_app app;
    Web_ads ads;
    Web_share share;
    Web_files files;
    Web_device_files device;
    Prefs prefs;
    Engine engine;
};

std::unique_ptr<Game> game;

int protocol_version() { return Engine::protocol_version; }

void start(const std::string& text) {
    const Start_config config = Start_config::Parse(text);
    game = std::make_unique<Game>(config.seed);
    game->app.language = config.language;
    game->app.separator = config.separator;
    game->app.device_os = config.iphone ? Device_os::iphone : Device_os::other;
    game->app.launch = config.launch;
    register_scenes(game->engine);
    game->engine.load_scene("Main");
}

// Another tab plays now: this game ends here, with nothing more stored. `start` begins anew.
void stop() { game.reset(); }

// A row of a table in a language (the base where the language has no table loaded), for the
// page's own notice before any game runs: the game open in another tab.
std::string text_row(const std::string& code, const std::string& table, int row) {
    const Txt_lang* lang = Txt::Block(code);
    if (!lang) lang = &Txt_lang::Base();
    for (std::size_t t = 0; t < Txt_lang::table_quan; ++t) {
        if (Txt_lang::table_names[t] != table) continue;
        const auto& rows = lang->tables[t];
        return row >= 0 && std::size_t(row) < rows.size() ? rows[std::size_t(row)] : std::string();
    }
    return {};
}

// The table the page fetched with the game, before `start`, handed over as the file's bytes
// written straight into this room (a text passed as a string is converted character by character
// on the page's side, which costs the start more than reading the table does); false when it is
// not a good table.
std::string incoming_table;
val table_room(int size) {
    incoming_table.assign(std::size_t(size > 0 ? size : 0), '\0');
    auto* p = reinterpret_cast<unsigned char*>(incoming_table.data());
    return val(emscripten::typed_memory_view(incoming_table.size(), p));
}
bool add_language_from_room(const std::string& code) {
    const bool ok = Txt::Add_language(code, incoming_table);
    std::string().swap(incoming_table);
    return ok;
}

// The locale's separator when it differs from the one the page started with: for the numbers
// written from now on.
void set_decimal_separator(const std::string& separator) {
    if (!game || separator.empty() || separator.size() > 4) return;
    game->app.separator = separator;
    Data::decimal_separator = separator;
}

void file_loaded(int id, bool ok, const std::string& text) {
    if (game) game->files.answer(id, ok, text);
}

void press(int id) {
    if (game) game->engine.press(id);
}
// The line in a text field, after each change the player makes.
void type_text(int id, const std::string& text) {
    if (game) game->engine.type_text(id, text);
}
// The text of the file the player chose, or ok false when it could not be read.
void file_chosen(int id, bool ok, const std::string& text) {
    if (game) game->engine.deliver([&] { game->device.answer(id, ok, text); });
}
void frame(double dt) {
    if (game) game->engine.frame(float(dt));
}
bool idle() { return game && game->engine.idle(); }
void app_event(int kind, bool value) {
    if (!game) return;
    using Event = Engine::App_event;
    if (kind == int(Event::paused)) game->engine.app_paused(value);
    if (kind == int(Event::focus)) game->engine.app_focus(value);
    if (kind == int(Event::quit)) game->engine.app_quit();
}
// An answer of the advertising service: request id, kind (Ad_event), unit, and the error kind
// and message, or how a shown video ended.
void ad_event(int id, int kind, const std::string& unit, const std::string& a, const std::string& b) {
    if (!game || kind < 0 || kind > int(Ad_event::unloaded)) return;
    game->engine.deliver([&] { game->ads.deliver(id, Ad_event(kind), unit, a, b); });
}
std::string take_changes() { return game ? game->engine.take_changes_json() : "[]"; }
double seed() { return game ? double(game->rng.seed()) : 0; }
}  // namespace

EMSCRIPTEN_BINDINGS(blackthorn_house) {
    emscripten::function("protocolVersion", &protocol_version);
    emscripten::function("start", &start);
    emscripten::function("stop", &stop);
    emscripten::function("textRow", &text_row);
    emscripten::function("tableRoom", &table_room);
    emscripten::function("addLanguageFromRoom", &add_language_from_room);
    emscripten::function("fileLoaded", &file_loaded);
    emscripten::function("setDecimalSeparator", &set_decimal_separator);
    emscripten::function("press", &press);
    emscripten::function("typeText", &type_text);
    emscripten::function("fileChosen", &file_chosen);
    emscripten::function("frame", &frame);
    emscripten::function("idle", &idle);
    emscripten::function("appEvent", &app_event);
    emscripten::function("adEvent", &ad_event);
    emscripten::function("takeChanges", &take_changes);
    emscripten::function("seed", &seed);
}
