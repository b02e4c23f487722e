// A scene: the widget tree with its behaviours and routines, and the changes since the last
// batch handed to the host.
#pragma once

#include <new>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "platform/Sound.h"

class Engine;

struct Sound_event {
    std::string_view player;  // both kept for the whole run (stored_name)
    std::string_view clip;
    Channel channel;
};

struct Anim_event {
    int node;
    std::string animation;
};

class Scene {
public:
    Scene(Engine& engine, std::string name, int first_id);
    ~Scene();
    static inline int instances = 0;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    Node& root() const { return *root_; }

    // Builds a node as the last child of parent (the root when parent is null).
    Node& create(Node* parent, std::string_view name, unsigned parts = part_none);
    // A window or overlay (parts hold part_window or part_overlay): it covers what lies beneath it
    // while shown. Of two open at once the higher covers the lower, whichever opened last; of two
    // at one height the later in the tree, which for windows made or brought back under one parent
    // is the one opened last.
    Node& create_layer(Node* parent, std::string_view name, unsigned parts, int height);
    // The open layers as they are drawn, lowest first, into `ids`; false (and `ids` untouched)
    // when they are the ones the last call gave (none before the first).
    bool open_layers(std::vector<int>& ids);

    // Attaches a behaviour. During loading its steps run with the scene's; later at once
    // (creation step and shown call now, first-frame step before the next frame).
    template <class B, class... Args>
    B& add(Node& node, Args&&... args) {
        auto owned = std::make_unique<B>(std::forward<Args>(args)...);
        B& b = *owned;
        owned->kind_ = &behaviour_kind<B>;
        attach(node, std::move(owned));
        return b;
    }

    void destroy(Node& node);   // the node and its subtree; memory is freed at a safe point
    // A window closed for good may be put away instead, to serve again: out of the tree and not
    // shown, so nothing reaches it. The page keeps it aside with what it shows.
    void put_away(Node& node);
    // The last node named `name` put away from under `parent` in an earlier batch, made the
    // parent's newest child again, in the page too. nullptr if there is none. Its behaviours live
    // on; whatever it showed is the caller's to reset.
    Node* bring_back(Node& parent, std::string_view name);
    Node* node_by_id(int id) const;
    int next_free_id() const;
    Node* find(std::string_view name) const { return root_->find(name); }
    template <class B>
    B* find_behaviour() const {
        for (auto& b : behaviours_)
            if (b && b->alive())
                if (auto* t = behaviour_cast<B>(b.get())) return t;
        return nullptr;
    }

    void start_routine(Behaviour* owner, Routine r);
    double time() const { return time_; }  // scaled seconds of play since the scene started

    // Engine steps.
    void finish_loading();               // creation steps, shown calls, first-frame steps
    void run_pending_starts();
    bool build_one_when_idle();  // false once none waits
    void tick(float scaled_dt, float real_dt);
    void collect_garbage();
    void for_each_behaviour(const std::function<void(Behaviour&)>& fn);

    // Changes since the last batch. A node brought back is listed among the made, in the order
    // that puts it above its newer siblings.
    struct Made {
        int id;
        bool back;  // brought back, not made
    };
    std::vector<Made> created;
    std::vector<int> destroyed;
    std::vector<int> put_aside;  // put away, after everything made or brought back
    std::vector<Node*> changed;
    std::vector<Anim_event> anims;
    std::vector<Sound_event> sounds;
    // What assistive technology announces, in order: a finding, the night, the verdict. Only
    // kept while the engine has words on.
    std::vector<std::string> said;
    void say(std::string_view text);
    void clear_changes();

    struct Key_words {
        std::string code, description;
    };
    Key_words& key_words(const Node& node);  // made on first use

    // Counts of what is alive, for leak checks.
    int live_nodes() const { return live_nodes_; }
    long long released_nodes() const { return released_; }  // dead nodes let go, each once
    int live_routines() const;

private:
    friend class Node;
    void attach(Node& node, std::unique_ptr<Behaviour> b);
    void destroy_rec(Node& node);
    void call_shown(Node& node);
    void call_shown_below(Node& node);  // a shown node with behaviours on it or below
    void set_away_active(Node& node, bool on);  // kept for its return
    // Adds `delta` to the behaviour counts of `from` and the nodes above it, up to the root or to
    // a window put away (which counts for itself until it is brought back).
    static void count_behaviours(Node* from, int delta);
    // What few nodes carry, kept here so that every node is smaller: press handlers beyond the
    // first, and the children to build when a node is first shown.
    std::function<void(Node&)> take_build(Node& node);
    void forget_extras(Node& node, bool build = true);
    std::vector<std::pair<Node*, std::function<void()>>> extra_handlers_;
    std::vector<std::pair<Node*, std::function<void(Node&)>>> lazy_builds_;
    std::vector<Node*> idle_builds_;  // oldest first; shown or gone since are passed over
    std::vector<std::pair<const Node*, Key_words>> key_words_;

    struct Running {
        Routine::Handle h;
        Behaviour* owner;
        bool done = false;
    };
    bool resume(Running& r);

    Engine& engine_;
    std::string name_;
    int first_id_;
    bool loading_ = true;
    bool has_garbage_ = false;
    bool routine_done_ = false;  // a routine ended since the last collection
    int dead_behaviours_ = 0;        // died since the last collection
    long long released_ = 0;
    long long frame_ = 0;
    double time_ = 0;
    int live_nodes_ = 0;
    Node* root_ = nullptr;
    // Nodes in blocks of 64, index id - first_id_: few allocations, and addresses stay put.
    class Node_store {
    public:
        Node_store() = default;
        Node_store(const Node_store&) = delete;
        Node_store& operator=(const Node_store&) = delete;
        ~Node_store();
        template <class... Args>
        Node& emplace_back(Args&&... args) {
            if (count_ % block == 0) add_block();
            Node* n = new (blocks_.back()[count_ % block].bytes) Node(std::forward<Args>(args)...);
            ++count_;
            return *n;
        }
        Node& operator[](std::size_t i) const {
            return *std::launder(reinterpret_cast<Node*>(blocks_[i / block][i % block].bytes));
        }
        std::size_t size() const { return count_; }

    private:
        static constexpr std::size_t block = 64;
        static constexpr std::size_t max_spare = 32;  // blocks kept between scenes, about 600 KB
        struct Slot {
            alignas(Node) unsigned char bytes[sizeof(Node)];
        };
        void add_block();  // raw storage, no zeroing: a block the last scene left, or a new one
        static std::vector<std::unique_ptr<Slot[]>>& spare();
        std::vector<std::unique_ptr<Slot[]>> blocks_;
        std::size_t count_ = 0;
    };
    Node_store nodes_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::vector<Node*> dead_;        // died since the last collection: only these are let go
    std::vector<Behaviour*> pending_start_;
    std::vector<Behaviour*> ready_;  // scratch of run_pending_starts, kept for its capacity
    std::vector<Running> routines_;
    struct Away {
        Node* node;
        long long batch;  // put away in this batch, whose ops put it aside after what comes back
        bool active;       // as it was put away, or set since: what it comes back as
        bool page_active;  // what the page's copy aside shows
    };
    std::vector<Away> away_;
    struct Layer {
        Node* node;
        int height;
        bool open;  // as the last call of open_layers found it
    };
    std::vector<Layer> layers_;
    long long batch_ = 0;            // batches of changes handed over (or discarded) so far
};
