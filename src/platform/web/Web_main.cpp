// The browser side of the platform: the page's storage, the device's answers, and the calls
// the page host makes into the game. The only C++ that knows there is a browser.
//
// The calls cross as plain functions: texts as UTF-8 in the game's memory (a pointer and a
// length). Each call into the page is a small piece of JavaScript below (EM_JS); the page's calls
// into the game are the exported functions at the end, which game_exports.js gives the page
// under the names it calls.
#include <emscripten.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Data.h"
#include "platform/Engine.h"
#include "platform/Start_config.h"
#include "scenes/Scenes.h"
#include "text/Txt.h"

// --- calls into the page (the host's bhHost object) ---------------------------------------------
// gameText(pointer, length) makes a page string of a text; the storage object catches a refused
// write (full or private storage) in JS, where the exception belongs.
// clang-format off
EM_JS(void, js_store_read_all, (), {
    const all = bhHost.storeReadAll();
    for (let i = 0; i + 1 < all.length; i += 2)
        withGameText(all[i], (k, kn) => withGameText(all[i + 1], (v, vn) => _bh_stored(k, kn, v, vn)));
});
EM_JS(int, js_store_set, (const char* k, int kn, const char* v, int vn), {
    return bhHost.storeSet(gameText(k, kn), gameText(v, vn)) ? 1 : 0;
});
EM_JS(int, js_store_remove, (const char* k, int kn), { return bhHost.storeRemove(gameText(k, kn)) ? 1 : 0; });
EM_JS(void, js_fetch_text, (const char* name, int n, int id), { bhHost.fetchText(gameText(name, n), id); });
EM_JS(double, js_local_time, (), { return bhHost.localTime(); });
EM_JS(void, js_log, (const char* line, int n), { bhHost.log(gameText(line, n)); });
EM_JS(void, js_open_url, (const char* url, int n), { bhHost.openUrl(gameText(url, n)); });
EM_JS(void, js_forget_parameter, (const char* name, int n), { bhHost.forgetParameter(gameText(name, n)); });
EM_JS(void, js_ads_initialize, (const char* id, int n, int test_mode), { bhHost.adsInitialize(gameText(id, n), !!test_mode); });
EM_JS(void, js_ad_send, (int show, int id, const char* unit, int n), {
    if (show) bhHost.adShow(id, gameText(unit, n));
    else bhHost.adLoad(id, gameText(unit, n));
});
// The asset's bytes into the room given by _bh_asset_room; false when there is no such picture.
EM_JS(int, js_read_asset, (const char* name, int n), {
    const bytes = bhHost.readAsset(gameText(name, n));
    if (!bytes) return 0;
    HEAPU8.set(bytes, _bh_asset_room(bytes.length));
    return 1;
});
EM_JS(int, js_write_file, (const char* path, int n, const unsigned char* bytes, int size), {
    return bhHost.writeFile(gameText(path, n), HEAPU8.subarray(bytes, bytes + size)) ? 1 : 0;
});
EM_JS(void, js_capture_screen, (const char* path, int n, int scale, int subject), {
    bhHost.captureScreen(gameText(path, n), scale, subject);
});
EM_JS(void, js_prepare_asset, (const char* name, int n), { bhHost.prepareAsset(gameText(name, n)); });
// The post's texts: path, subject, message, title, and the four notes (both, picture, text, neither).
EM_JS(int, js_share, (const char* const* texts, const int* sizes), {
    const t = (i) => gameText(HEAPU32[(texts >> 2) + i], HEAP32[(sizes >> 2) + i]);
    const notes = { both: t(4), picture: t(5), text: t(6), neither: t(7) };
    return bhHost.share(t(0), t(1), t(2), t(3), notes) ? 1 : 0;
});
EM_JS(void, js_save_file, (const char* name, int n, const char* text, int tn), {
    bhHost.saveFile(gameText(name, n), gameText(text, tn));
});
EM_JS(void, js_choose_file, (int id, int largest), { bhHost.chooseFile(id, largest); });
EM_JS(void, js_copy_text, (const char* text, int n), { bhHost.copyText(gameText(text, n)); });
EM_JS(void, js_keep_storage, (), { bhHost.keepStorage(); });
// clang-format on

namespace {
int size_of(std::string_view s) { return int(s.size()); }
std::string asset_room;  // where the page writes an asset's bytes (js_read_asset)

// The stored pairs as the page hands them over, one by one (bh_stored).
std::map<std::string, std::string, std::less<>>* reading_store = nullptr;

class Local_storage_backend final : public Prefs_backend {
public:
    std::map<std::string, std::string, std::less<>> read_all() override {
        std::map<std::string, std::string, std::less<>> out;
        reading_store = &out;
        js_store_read_all();
        reading_store = nullptr;
        return out;
    }
    bool write(std::string_view key, std::string_view value) override {
        return js_store_set(key.data(), size_of(key), value.data(), size_of(value));
    }
    bool erase(std::string_view key) override { return js_store_remove(key.data(), size_of(key)); }
};

// Data files fetched by the page, relative to it, answered by `file_loaded` with the same number.
class Web_files final : public Files {
public:
    void load(std::string_view name, Done done) override {
        const int id = next_id_++;
        waiting_.emplace(id, std::move(done));
        const std::string path = "text/" + std::string(name);
        js_fetch_text(path.data(), size_of(path), id);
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
    std::int64_t local_time() const override { return std::int64_t(js_local_time()); }
    std::string decimal_separator() const override { return separator; }
    void log(std::string_view line) override { js_log(line.data(), size_of(line)); }
    void open_url(std::string_view url) override { js_open_url(url.data(), size_of(url)); }
    Device_os os() const override { return device_os; }
    std::string launch_parameter(std::string_view name) const override {
        const auto it = launch.find(name);
        return it == launch.end() ? std::string() : it->second;
    }
    void forget_launch_parameter(std::string_view name) override {
        if (const auto it = launch.find(name); it != launch.end()) launch.erase(it);
        js_forget_parameter(name.data(), size_of(name));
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
        js_ads_initialize(game_id.data(), size_of(game_id), test_mode);
    }

protected:
    void send(int id, bool show, std::string_view unit) override {
        js_ad_send(show, id, unit.data(), size_of(unit));
    }
};

// Pictures, files and the share sheet of the page. Files live in the page's own file store
// (the origin-private file system where there is one, memory elsewhere); the page copies
// the bytes it is handed before the call returns.
class Web_share final : public Share_sheet {
public:
    std::string read_asset(std::string_view name) override {
        std::string bytes;
        if (js_read_asset(name.data(), size_of(name))) bytes.swap(asset_room);
        asset_room.clear();
        return bytes;
    }
    bool write_file(std::string_view path, std::string_view bytes) override {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        return js_write_file(path.data(), size_of(path), p, size_of(bytes));
    }
    void capture_screen(std::string_view path, int scale, const Node* subject) override {
        js_capture_screen(path.data(), size_of(path), scale, subject ? subject->id() : -1);
    }
    void prepare_asset(std::string_view name) override { js_prepare_asset(name.data(), size_of(name)); }
    void share(const Share_post& post) override {
        const std::string* texts[] = {&post.path, &post.subject, &post.message, &post.title, &post.notes.both,
                                      &post.notes.picture_only, &post.notes.text_only, &post.notes.neither};
        const char* data[8];
        int sizes[8];
        for (int i = 0; i < 8; ++i) {
            data[i] = texts[i]->data();
            sizes[i] = size_of(*texts[i]);
        }
        const bool sheet = js_share(data, sizes);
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
        js_save_file(name.data(), size_of(name), text.data(), size_of(text));
    }
    void choose_file(Chosen done) override {
        // One choice at a time: one the player gave up on answers no more.
        waiting_id_ = next_id_++;
        waiting_ = std::move(done);
        js_choose_file(waiting_id_, int(largest_file));
    }
    void copy_text(std::string_view text) override { js_copy_text(text.data(), size_of(text)); }
    void keep_storage() override { js_keep_storage(); }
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
std::string reply;  // the text a call answers with, read by the page before its next call

// A row of a table in a language (the base where the language has no table loaded), for the
// page's own notice before any game runs: the game open in another tab.
std::string text_row(std::string_view code, std::string_view table, int row) {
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
// on the page's side, which costs the start more than reading the table does).
std::string incoming_table;

std::string_view text_of(const char* p, int n) { return {p, std::size_t(n > 0 ? n : 0)}; }
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE int bh_protocol_version() { return Engine::protocol_version; }

EMSCRIPTEN_KEEPALIVE void bh_start(const char* text, int n) {
    const Start_config config = Start_config::Parse(text_of(text, n));
    game = std::make_unique<Game>(config.seed);
    game->app.language = config.language;
    game->app.separator = config.separator;
    game->app.device_os = config.iphone ? Device_os::iphone : Device_os::other;
    game->app.launch = config.launch;
    register_scenes(game->engine);
    game->engine.load_scene("Main");
}

// Another tab plays now: this game ends here, with nothing more stored. `start` begins anew.
EMSCRIPTEN_KEEPALIVE void bh_stop() { game.reset(); }

EMSCRIPTEN_KEEPALIVE const char* bh_text_row(const char* code, int cn, const char* table, int tn, int row) {
    reply = text_row(text_of(code, cn), text_of(table, tn), row);
    return reply.data();
}
EMSCRIPTEN_KEEPALIVE int bh_reply_size() { return int(reply.size()); }

EMSCRIPTEN_KEEPALIVE unsigned char* bh_table_room(int size) {
    incoming_table.assign(std::size_t(size > 0 ? size : 0), '\0');
    return reinterpret_cast<unsigned char*>(incoming_table.data());
}
// False when the room holds no good table.
EMSCRIPTEN_KEEPALIVE int bh_add_language_from_room(const char* code, int n) {
    const bool ok = Txt::Add_language(text_of(code, n), incoming_table);
    std::string().swap(incoming_table);
    return ok;
}

// One stored pair, while the storage is read (js_store_read_all).
EMSCRIPTEN_KEEPALIVE void bh_stored(const char* key, int kn, const char* value, int vn) {
    if (reading_store) (*reading_store)[std::string(text_of(key, kn))] = std::string(text_of(value, vn));
}
// Where the page writes an asset's bytes (js_read_asset).
EMSCRIPTEN_KEEPALIVE unsigned char* bh_asset_room(int size) {
    asset_room.assign(std::size_t(size > 0 ? size : 0), '\0');
    return reinterpret_cast<unsigned char*>(asset_room.data());
}

// The locale's separator when it differs from the one the page started with: for the numbers
// written from now on.
EMSCRIPTEN_KEEPALIVE void bh_set_decimal_separator(const char* text, int n) {
    const std::string_view separator = text_of(text, n);
    if (!game || separator.empty() || separator.size() > 4) return;
    game->app.separator = separator;
    Data::decimal_separator = separator;
}

EMSCRIPTEN_KEEPALIVE void bh_file_loaded(int id, int ok, const char* text, int n) {
    if (game) game->files.answer(id, ok, std::string(text_of(text, n)));
}

EMSCRIPTEN_KEEPALIVE void bh_press(int id) {
    if (game) game->engine.press(id);
}
// The line in a text field, after each change the player makes.
EMSCRIPTEN_KEEPALIVE void bh_type_text(int id, const char* text, int n) {
    if (game) game->engine.type_text(id, std::string(text_of(text, n)));
}
// The text of the file the player chose, or ok false when it could not be read.
EMSCRIPTEN_KEEPALIVE void bh_file_chosen(int id, int ok, const char* text, int n) {
    const std::string chosen(text_of(text, n));
    if (game) game->engine.deliver([&] { game->device.answer(id, ok, chosen); });
}
EMSCRIPTEN_KEEPALIVE void bh_frame(double dt) {
    if (game) game->engine.frame(float(dt));
}
EMSCRIPTEN_KEEPALIVE int bh_idle() { return game && game->engine.idle(); }
EMSCRIPTEN_KEEPALIVE void bh_app_event(int kind, int value) {
    if (!game) return;
    using Event = Engine::App_event;
    if (kind == int(Event::paused)) game->engine.app_paused(value);
    if (kind == int(Event::focus)) game->engine.app_focus(value);
    if (kind == int(Event::quit)) game->engine.app_quit();
}
// An answer of the advertising service: request id, kind (Ad_event), unit, and the error kind
// and message, or how a shown video ended.
EMSCRIPTEN_KEEPALIVE void bh_ad_event(int id, int kind, const char* unit, int un, const char* a, int an, const char* b,
                                      int bn) {
    if (!game || kind < 0 || kind > int(Ad_event::unloaded)) return;
    const std::string u(text_of(unit, un)), x(text_of(a, an)), y(text_of(b, bn));
    game->engine.deliver([&] { game->ads.deliver(id, Ad_event(kind), u, x, y); });
}
EMSCRIPTEN_KEEPALIVE const char* bh_take_changes() {
    reply = game ? game->engine.take_changes_json() : "[]";
    return reply.data();
}
EMSCRIPTEN_KEEPALIVE double bh_seed() { return game ? double(game->rng.seed()) : 0; }
}
