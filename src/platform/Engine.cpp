/*
 * Holds at most one scene, lets the host act on it, and turns what changed into one JSON batch.
 * The entry points that run scene code hold a Busy while they work; when the outermost one ends,
 * settle() carries out a waiting scene load, runs pending starts and collects garbage. Node ids
 * run on from one scene to the next, and batch_first_id_ marks the first id the host has not been
 * told of, which decides whether a removed node is worth reporting. take_changes_json() writes the
 * batch and then forgets those changes, so each call covers only what came after the one before.
 */
#include "platform/Engine.h"

#include <algorithm>

// Counts entry points in progress, since a handler may call back into the engine. Only the
// outermost one brings busy_ to 0 and settles. As settle() raises busy_ itself, an entry point
// used while it runs goes 1, 2, 1 and cannot settle a second time inside it.
struct Engine::Busy {
    explicit Busy(Engine& e) : e_(e) { ++e_.busy_; }
    ~Busy() {
        if (--e_.busy_ == 0) e_.settle();
    }
    Engine& e_;
};

Engine::Engine(Services services) : previous_(current_), services_(services) { current_ = this; }

Engine::~Engine() {
    scene_.reset();  // the scene's objects may still reach the services as they go
    // Engines may end in any order (tests make several): unlink this one wherever it stands.
    if (current_ == this) {
        current_ = previous_;
        return;
    }
    // With engines A, B and C made in that order, ending B finds C, whose previous_ is B, and
    // points it at A. Without this C would later hand current_ back to an engine that is gone.
    for (Engine* e = current_; e; e = e->previous_)
        if (e->previous_ == this) {
            e->previous_ = previous_;
            return;
        }
}

Engine::Live Engine::live() {
    return {Scene::instances, Node::instances, Behaviour::instances, Routine::instances};
}

void Engine::add_scene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

void Engine::load_scene(std::string_view name) {
    // A second request before the load happens replaces the first. Outside any entry point the
    // load is done before this call returns.
    pending_scene_.assign(name);
    if (busy_ == 0) settle();
}

void Engine::unload_scene() {
    if (!scene_) return;
    const int root = scene_->root().id();
    // Only the first replaced root the host knows is kept. If batch_first_id_ is 40, replacing
    // root 12 records 12; replacing its successor with root 45 in the same batch records nothing,
    // as the host never saw 45.
    if (old_root_ == 0 && root < batch_first_id_) old_root_ = root;
    next_id_ = scene_->next_free_id();
    scene_.reset();
}

// busy_ stays raised throughout, so a load_scene() from a scene builder only sets pending_scene_
// and the loop picks it up. A load asked for during the pending starts comes after the loop and
// waits for the next settling.
void Engine::settle() {
    ++busy_;
    // A load may itself ask for a load (a scene that moves on at once); bounded, to be safe.
    for (int guard = 0; guard < 8 && !pending_scene_.empty(); ++guard) {
        // Emptied before the load, so that a name found here afterwards is a new request made by
        // the builder.
        std::string name = std::exchange(pending_scene_, {});
        do_load(name);
    }
    if (scene_) {
        scene_->run_pending_starts();
        scene_->collect_garbage();
    }
    --busy_;
}

void Engine::do_load(const std::string& name) {
    auto it = builders_.find(name);
    // An unknown name leaves the current scene running untouched.
    if (it == builders_.end()) {
        if (services_.app) services_.app->log("no scene named " + name);
        return;
    }
    // A sound asked for just before the load (the tap that starts a game) is still heard.
    std::vector<Sound_event> sounds;
    if (scene_) {
        sounds = std::move(scene_->sounds);
        // Must be read before the scene goes: the new one numbers its nodes from here, so no id
        // the host still holds gets a second meaning.
        next_id_ = scene_->next_free_id();
        // The host drops the old tree by its root, if it ever saw it.
        const int root = scene_->root().id();
        if (old_root_ == 0 && root < batch_first_id_) old_root_ = root;
        scene_.reset();
    }
    scene_ = std::make_unique<Scene>(*this, name, next_id_);
    scene_->sounds = std::move(sounds);
    loaded_name_ = name;
    // scene_ is already set, so the builder can reach the new scene through the engine too.
    it->second(*scene_);
    scene_->finish_loading();
}

bool Engine::press(int node_id) {
    if (!scene_) return false;
    // Declared before the node is looked up, so it outlives the handlers: a load they ask for runs
    // only after the result is settled and n is no longer needed.
    Busy busy(*this);
    Node* n = scene_->node_by_id(node_id);
    if (!n || !n->pressable()) return false;
    n->run_press_handlers();
    return true;
}

// The cut steps back while the first byte left out is a UTF-8 continuation byte. With a three-byte
// character at bytes 199 to 201, the limit of 200 would split it; byte 200 is a continuation, byte
// 199 is not, so 199 bytes are kept.
bool Engine::type_text(int node_id, std::string_view text) {
    if (!scene_) return false;
    Busy busy(*this);
    Node* n = scene_->node_by_id(node_id);
    // A character cut in two at the end would be a bad byte in the game's text.
    std::size_t size = std::min(text.size(), longest_typed);
    while (size < text.size() && size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    return n && n->take_typed(text.substr(0, size));
}

void Engine::frame(float dt_seconds) {
    if (!scene_) return;
    Busy busy(*this);
    // Clamped before scaling: after 3 seconds away with time_scale 2, the scene gets 0.5 scaled
    // and 0.25 real seconds. A negative step counts as 0.
    const float dt = std::clamp(dt_seconds, 0.0f, max_frame_seconds);
    scene_->tick(dt * time_scale, dt);
}

void Engine::broadcast(const std::function<void(Behaviour&)>& fn) {
    if (!scene_) return;
    Busy busy(*this);
    scene_->for_each_behaviour(fn);
}

void Engine::app_paused(bool paused) {
    broadcast([paused](Behaviour& b) { b.on_app_pause(paused); });
}
void Engine::app_focus(bool focused) {
    // Stored ahead of the broadcast, so it is kept without a scene and handlers already read the
    // new value.
    focused_ = focused;
    broadcast([focused](Behaviour& b) { b.on_app_focus(focused); });
}
// With no scene the answer is dropped uncalled.
void Engine::deliver(const std::function<void()>& answer) {
    if (!scene_) return;
    Busy busy(*this);
    answer();
}
bool Engine::idle() {
    if (!scene_) return false;
    Busy busy(*this);
    return scene_->build_one_when_idle();
}

void Engine::app_quit() {
    broadcast([](Behaviour& b) { b.on_app_quit(); });
}

namespace {
// Two lowercase hexadecimal digits of a byte.
void put_hex(std::string& out, unsigned char b) {
    static const char hex[] = "0123456789abcdef";
    out += hex[b >> 4];
    out += hex[b & 15];
}
void put_string(std::string& out, std::string_view s) {
    out += '"';
    // Read as unsigned char, so that UTF-8 bytes from 0x80 up are not negative and pass through
    // unchanged instead of landing in the control character branch.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    put_hex(out, c);
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}
void put_color(std::string& out, Color c) {
    out += "\"#";
    // The order is red, green, blue, alpha: 255, 128, 0, 255 gives "#ff8000ff".
    for (const std::uint8_t part : {c.r, c.g, c.b, c.a}) put_hex(out, part);
    out += '"';
}
}  // namespace

void Engine::set_audio(bool music, bool effects) {
    audio_music_ = music;
    audio_effects_ = effects;
    audio_changed_ = true;
}

void Engine::set_page_language(std::string_view tag, bool right_to_left) {
    page_tag_.assign(tag);
    page_rtl_ = right_to_left;
}

std::string Engine::take_changes_json() {
    std::string out = "[";
    bool first = true;
    // Writes the comma between entries, the opening bracket and the code; whoever calls it adds
    // the values and the closing bracket.
    auto op = [&](Op code) {
        if (!first) out += ',';
        first = false;
        out += '[';
        out += std::to_string(int(code));
    };
    if (!loaded_name_.empty()) {
        op(Op::scene);
        out += ',';
        put_string(out, loaded_name_);
        out += ']';
        if (old_root_) {
            op(Op::destroy);
            out += ',' + std::to_string(old_root_) + ']';
        }
    }
    if (!page_tag_.empty()) {
        op(Op::page);
        out += ',';
        put_string(out, page_tag_);
        out += page_rtl_ ? ",1]" : ",0]";
    }
    if (audio_changed_) {
        // Ahead of every sound of the batch: a muted channel is never heard, not even once.
        op(Op::audio);
        out += audio_music_ ? ",1" : ",0";
        out += audio_effects_ ? ",1]" : ",0]";
        audio_changed_ = false;
    }
    if (scene_) {
        Scene& s = *scene_;
        for (const Scene::Made& m : s.created) {
            Node* n = s.node_by_id(m.id);
            if (!n) continue;
            // The parent as it is now, not as it was when the node was made; 0 stands for none.
            const std::string parent = std::to_string(n->parent() ? n->parent()->id() : 0);
            if (m.back) {
                op(Op::bring_back);
                out += ',' + std::to_string(m.id) + ',' + parent + ']';
                continue;
            }
            op(Op::create);
            out += ',' + std::to_string(m.id) + ',' + parent + ',';
            put_string(out, n->name());
            out += ',' + std::to_string(n->parts()) + ']';
        }
        for (int id : s.put_aside) {
            if (!s.node_by_id(id)) continue;  // destroyed since: that goes below
            op(Op::put_aside);
            out += ',' + std::to_string(id) + ']';
        }
        for (int id : s.destroyed) {
            // The host never saw a node made and destroyed since the last batch.
            if (id >= batch_first_id_ && !s.node_by_id(id)) continue;
            op(Op::destroy);
            out += ',' + std::to_string(id) + ']';
        }
        for (Node* n : s.changed) {
            if (!n->alive()) continue;
            // Opens an entry only if the field's dirty bit is set, leaving the value and bracket
            // to the caller. Values are read here, so a text changed five times since the last
            // batch is sent once, as it last stood.
            const auto field = [&](Field f) {
                if (!(n->dirty_ & (1u << unsigned(f)))) return false;
                op(Op::field);
                out += ',' + std::to_string(n->id()) + ',' + std::to_string(unsigned(f)) + ',';
                return true;
            };
            if (field(Field::active)) out += n->active() ? "1]" : "0]";
            if (field(Field::text)) put_string(out, n->text()), out += ']';
            if (field(Field::color)) put_color(out, n->color()), out += ']';
            if (field(Field::font_size)) out += std::to_string(n->font_size()) + ']';
            if (field(Field::best_fit)) out += n->best_fit() ? "1]" : "0]";
            if (field(Field::picture)) put_string(out, n->picture()), out += ']';
            if (field(Field::image_color)) put_color(out, n->image_color()), out += ']';
            if (field(Field::enabled)) out += n->enabled() ? "1]" : "0]";
            if (field(Field::interactable)) out += n->interactable() ? "1]" : "0]";
            if (field(Field::label)) put_string(out, n->label()), out += ']';
            if (field(Field::checked)) out += n->switch_on() ? "1]" : "0]";
            if (field(Field::key)) put_string(out, n->key()), out += ']';
            if (field(Field::description)) put_string(out, n->key_description()), out += ']';
        }
        for (const auto& a : s.anims) {
            if (!s.node_by_id(a.node)) continue;
            op(Op::anim);
            out += ',' + std::to_string(a.node) + ',';
            put_string(out, a.animation);
            out += ']';
        }
        // The open windows and overlays, lowest first, whenever they changed: the page makes
        // everything beneath the top one inert, and a batch without this leaves that as it is.
        if (s.open_layers(layer_ids_)) {
            op(Op::layers);
            for (int id : layer_ids_) out += ',' + std::to_string(id);
            out += ']';
        }
        for (const auto& snd : s.sounds) {
            op(Op::sound);
            out += ',';
            put_string(out, snd.player);
            out += ',';
            put_string(out, snd.clip);
            out += ',' + std::to_string(int(snd.channel)) + ']';
        }
        for (const std::string& spoken : s.said) {
            op(Op::say);
            out += ',';
            put_string(out, spoken);
            out += ']';
        }
    }
    out += ']';
    // Must follow the writing: it clears the lists just read and moves batch_first_id_ past every
    // node just reported.
    discard_changes();
    return out;
}

void Engine::discard_changes() {
    if (scene_) {
        scene_->clear_changes();
        batch_first_id_ = scene_->next_free_id();
    }
    loaded_name_.clear();
    old_root_ = 0;
    page_tag_.clear();
}
