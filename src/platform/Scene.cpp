#include "platform/Scene.h"

#include <algorithm>
#include <array>

#include "platform/Engine.h"
#include "platform/Names.h"

Engine& Behaviour::engine() const { return scene_->engine(); }
void Behaviour::start_routine(Routine r) { scene_->start_routine(this, std::move(r)); }

void Sound_player::play() {
    if (!scene_) return;
    if (!kept_name_) kept_name_ = stored_name(name_);
    if (!kept_clip_) kept_clip_ = stored_name(clip_.id);
    scene_->sounds.push_back({*kept_name_, *kept_clip_, channel_});
}

namespace {
// The lists a scene fills by the hundred, emptied, with their room: the next scene takes them
// over instead of growing its own.
struct Spare_lists {
    std::vector<Scene::Made> created;
    std::vector<Node*> changed;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    std::vector<Behaviour*> pending_start, ready;
};
Spare_lists& spare_lists() {
    static Spare_lists lists;
    return lists;
}
}  // namespace

Scene::Scene(Engine& engine, std::string name, int first_id)
    : engine_(engine), name_(std::move(name)), first_id_(first_id) {
    ++instances;
    Spare_lists& spare = spare_lists();
    created.swap(spare.created);
    changed.swap(spare.changed);
    behaviours_.swap(spare.behaviours);
    pending_start_.swap(spare.pending_start);
    ready_.swap(spare.ready);
    // A game scene holds a few hundred of each: room for them at once, not by doubling.
    created.reserve(512);
    changed.reserve(512);
    behaviours_.reserve(256);
    pending_start_.reserve(256);
    ready_.reserve(256);
    root_ = &create(nullptr, "scene");
}

Scene::~Scene() {
    --instances;
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
    routines_.clear();
    for (auto& b : behaviours_)
        if (b && b->alive_) {
            b->alive_ = false;
            b->on_destroy();
        }
    behaviours_.clear();  // before the nodes, as the members would go
    Spare_lists& spare = spare_lists();
    const auto keep = [](auto& mine, auto& kept) {
        mine.clear();
        if (mine.capacity() > kept.capacity()) mine.swap(kept);
    };
    keep(created, spare.created);
    keep(changed, spare.changed);
    keep(behaviours_, spare.behaviours);
    keep(pending_start_, spare.pending_start);
    keep(ready_, spare.ready);
}

Scene::Node_store::~Node_store() {
    // Block by block: an end of scene goes through every node once, without finding each again.
    for (std::size_t b = 0, left = count_; left > 0; ++b) {
        const std::size_t n = std::min(left, block);
        Slot* slots = blocks_[b].get();
        for (std::size_t i = 0; i < n; ++i) std::launder(reinterpret_cast<Node*>(slots[i].bytes))->~Node();
        left -= n;
    }
    // The next scene takes these blocks over: a new game builds about as many nodes as the last.
    auto& kept = spare();
    for (auto& b : blocks_)
        if (kept.size() < max_spare) kept.push_back(std::move(b));
}

std::vector<std::unique_ptr<Scene::Node_store::Slot[]>>& Scene::Node_store::spare() {
    static std::vector<std::unique_ptr<Slot[]>> blocks;
    return blocks;
}

void Scene::Node_store::add_block() {
    auto& kept = spare();
    if (kept.empty()) {
        blocks_.emplace_back(new Slot[block]);
    } else {
        blocks_.push_back(std::move(kept.back()));
        kept.pop_back();
    }
}

Node& Scene::create(Node* parent, std::string_view name, unsigned parts) {
    if (!parent && root_) parent = root_;
    const int id = first_id_ + int(nodes_.size());
    Node& n = nodes_.emplace_back(*this, id, parent, name, parts);
    if (parent) parent->children_.push_back(&n);
    created.push_back({id, false});
    ++live_nodes_;
    return n;
}

Node& Scene::create_layer(Node* parent, std::string_view name, unsigned parts, int height) {
    Node& n = create(parent, name, parts);
    layers_.push_back({&n, height, false});
    return n;
}

namespace {
// Whether a is drawn before b (beneath it at the same height): earlier in the tree, depth first.
bool earlier_in_tree(const Node* a, const Node* b) {
    constexpr int deepest = 32;
    const Node* pa[deepest];
    const Node* pb[deepest];
    int na = 0, nb = 0;
    for (const Node* n = a; n && na < deepest; n = n->parent()) pa[na++] = n;
    for (const Node* n = b; n && nb < deepest; n = n->parent()) pb[nb++] = n;
    // From the root down to where the two paths part.
    while (na > 0 && nb > 0 && pa[na - 1] == pb[nb - 1]) --na, --nb;
    if (na == 0 || nb == 0) return na == 0 && nb > 0;  // an ancestor comes before its subtree
    const Node* parent = pa[na - 1]->parent();
    if (!parent) return false;
    for (const Node* c : parent->children()) {
        if (c == pa[na - 1]) return true;
        if (c == pb[nb - 1]) return false;
    }
    return false;
}
}  // namespace

bool Scene::open_layers(std::vector<int>& ids) {
    bool moved = false;
    std::erase_if(layers_, [&moved](const Layer& l) {
        if (l.node->alive_) return false;
        moved |= l.open;
        return true;
    });
    for (Layer& l : layers_) {
        const bool open = l.node->shown();
        moved |= open != l.open;
        l.open = open;
    }
    if (!moved) return false;
    std::vector<const Layer*> open;
    for (const Layer& l : layers_)
        if (l.open) open.push_back(&l);
    std::stable_sort(open.begin(), open.end(), [](const Layer* a, const Layer* b) {
        return a->height != b->height ? a->height < b->height : earlier_in_tree(a->node, b->node);
    });
    ids.clear();
    for (const Layer* l : open) ids.push_back(l->node->id_);
    return true;
}

Node* Scene::node_by_id(int id) const {
    const int i = id - first_id_;
    if (i < 0 || i >= int(nodes_.size())) return nullptr;
    const Node& n = nodes_[std::size_t(i)];
    return n.alive_ ? const_cast<Node*>(&n) : nullptr;
}

int Scene::next_free_id() const { return first_id_ + int(nodes_.size()); }

void Scene::attach(Node& node, std::unique_ptr<Behaviour> owned) {
    Behaviour* b = owned.get();
    b->node_ = &node;
    b->scene_ = this;
    node.behaviours_.push_back(b);
    count_behaviours(&node, 1);
    behaviours_.push_back(std::move(owned));
    if (loading_) return;
    b->awoken_ = true;
    b->awake();
    if (b->alive_ && node.shown()) b->on_shown();
    pending_start_.push_back(b);
}

void Scene::finish_loading() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i].get();
        if (b && b->alive_ && !b->awoken_) {
            b->awoken_ = true;
            b->awake();
        }
    }
    loading_ = false;
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i].get();
        if (b && b->alive_ && b->node_->shown()) b->on_shown();
        if (b && b->alive_) pending_start_.push_back(b);
    }
    run_pending_starts();
}

void Scene::run_pending_starts() {
    while (!pending_start_.empty()) {
        // A behaviour on a hidden node is let go here: showing its node queues it again
        // (call_shown), so the hidden ones are not walked again at every frame.
        std::vector<Behaviour*> ready;
        ready.swap(ready_);  // a start step that comes back here gets a fresh list
        ready.clear();
        for (Behaviour* b : pending_start_)
            if (b->alive_ && !b->started_ && b->node_->shown()) ready.push_back(b);
        pending_start_.clear();
        const auto earlier = [](Behaviour* a, Behaviour* b) { return a->execution_order() < b->execution_order(); };
        if (!std::is_sorted(ready.begin(), ready.end(), earlier)) std::stable_sort(ready.begin(), ready.end(), earlier);
        for (Behaviour* b : ready) {
            if (!b->alive_ || b->started_) continue;
            b->started_ = true;
            b->start();
        }
        const bool none = ready.empty();
        ready.swap(ready_);
        if (none) return;
    }
}

namespace {
// The list as it stood when the walk began: a shown call may attach behaviours or build and
// destroy children. Kept on the stack for the usual few, so showing a panel allocates nothing.
template <class T>
class Frozen {
public:
    template <class List>
    explicit Frozen(const List& v) : size_(v.size()) {
        if (size_ <= local_.size())
            std::copy(v.begin(), v.end(), local_.begin());
        else
            heap_.assign(v.begin(), v.end());
    }
    T* const* begin() const { return heap_.empty() ? local_.data() : heap_.data(); }
    T* const* end() const { return begin() + size_; }

private:
    std::size_t size_;
    std::array<T*, 24> local_;
    std::vector<T*> heap_;
};
}  // namespace

void Scene::call_shown(Node& node) {
    if (node.active_ && node.alive_ && node.behaviours_below_ != 0) call_shown_below(node);
}

void Scene::call_shown_below(Node& node) {
    const auto shown = [this](Behaviour* b) {
        if (!b->alive_) return;
        b->on_shown();
        if (!b->started_) pending_start_.push_back(b);
    };
    if (node.behaviours_.size() == 1)
        shown(node.behaviours_[0]);  // the usual one, held by value while it runs
    else if (!node.behaviours_.empty())
        for (Behaviour* b : Frozen<Behaviour>(node.behaviours_)) shown(b);
    // Behaviours of a live node are alive, so any count beyond its own lies below it.
    if (node.behaviours_below_ > int(node.behaviours_.size()))
        for (Node* c : Frozen<Node>(node.children_)) {
            if (!c->active_ || !c->alive_ || c->behaviours_below_ == 0) continue;  // most have none
            if (c->behaviours_below_ == 1 && c->behaviours_.size() == 1)
                shown(c->behaviours_[0]);  // a card of a list: its one behaviour, nothing below
            else
                call_shown_below(*c);
        }
}

void Scene::destroy(Node& node) {
    if (!node.alive_) return;
    if (node.away_) {
        // Out of the tree already; the page holds it aside.
        std::erase_if(away_, [&node](const Away& a) { return a.node == &node; });
        destroyed.push_back(node.id_);
    } else {
        if (node.parent_) node.parent_->children_.remove(&node);
        count_behaviours(node.parent_, -node.behaviours_below_);
        destroyed.push_back(node.id_);
    }
    destroy_rec(node);
    has_garbage_ = true;
}

void Scene::count_behaviours(Node* from, int delta) {
    for (Node* n = from; n; n = n->away_ ? nullptr : n->parent_) n->behaviours_below_ += delta;
}

void Scene::put_away(Node& node) {
    if (!node.alive_ || !node.parent_ || node.away_) return;
    node.parent_->children_.remove(&node);
    count_behaviours(node.parent_, -node.behaviours_below_);
    put_aside.push_back(node.id_);
    if (away_.empty()) away_.reserve(16);
    away_.push_back({&node, batch_, node.active_, node.active_});
    node.away_ = true;
    node.active_ = false;  // nothing below it is shown, so nothing there takes a press
}

void Scene::set_away_active(Node& node, bool on) {
    for (Away& a : away_)
        if (a.node == &node) a.active = on;
}

Node* Scene::bring_back(Node& parent, std::string_view name) {
    for (auto it = away_.rbegin(); it != away_.rend(); ++it) {
        Node& n = *it->node;
        if (it->batch == batch_ || n.parent_ != &parent || n.name() != name) continue;
        n.active_ = it->active;
        if (n.active_ != it->page_active) n.mark(Field::active);  // set while away
        n.away_ = false;
        away_.erase(std::next(it).base());
        parent.children_.push_back(&n);
        count_behaviours(&parent, n.behaviours_below_);
        created.push_back({n.id_, true});
        if (n.shown()) call_shown(n);
        return &n;
    }
    return nullptr;
}

std::function<void(Node&)> Scene::take_build(Node& node) {
    for (auto it = lazy_builds_.begin(); it != lazy_builds_.end(); ++it)
        if (it->first == &node) {
            auto build = std::move(it->second);
            lazy_builds_.erase(it);
            return build;
        }
    return {};
}

bool Scene::build_one_when_idle() {
    while (!idle_builds_.empty()) {
        Node& n = *idle_builds_.front();
        idle_builds_.erase(idle_builds_.begin());
        if (!n.alive_ || !n.lazy_) continue;  // gone, or shown and built meanwhile
        n.lazy_ = false;
        if (auto build = take_build(n)) build(n);
        break;
    }
    return !idle_builds_.empty();
}

void Scene::forget_extras(Node& node, bool build) {
    std::erase_if(extra_handlers_, [&node](const auto& e) { return e.first == &node; });
    if (!build) return;
    std::erase_if(lazy_builds_, [&node](const auto& e) { return e.first == &node; });
    std::erase_if(key_words_, [&node](const auto& e) { return e.first == &node; });
}

Scene::Key_words& Scene::key_words(const Node& node) {
    for (auto& [n, k] : key_words_)
        if (n == &node) return k;
    return key_words_.emplace_back(&node, Key_words{}).second;
}

void Scene::say(std::string_view text) {
    // Some rows keep the blanks they were written with (" Success!"): read out without them.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (engine_.words && !text.empty()) said.emplace_back(text);
}

void Scene::destroy_rec(Node& node) {
    node.alive_ = false;
    --live_nodes_;
    dead_.push_back(&node);
    for (Behaviour* b : node.behaviours_) {
        if (!b->alive_) continue;
        b->alive_ = false;
        ++dead_behaviours_;
        b->on_destroy();
    }
    for (Node* c : node.children_) destroy_rec(*c);
}

void Scene::start_routine(Behaviour* owner, Routine r) {
    Routine::Handle h = r.release();
    if (!h) return;
    routines_.push_back({h, owner});
    resume(routines_.back());
}

bool Scene::resume(Running& r) {
    // The vector may grow while the routine runs: keep the handle, not the reference.
    Routine::Handle h = r.h;
    h.resume();
    const bool done = h.done();
    routine_done_ |= done;
    for (auto& x : routines_)
        if (x.h == h) {
            x.done = done;
            if (!done) x.h.promise().wait.since_frame = frame_;
            break;
        }
    return done;
}

void Scene::tick(float scaled_dt, float real_dt) {
    ++frame_;
    time_ += scaled_dt;
    run_pending_starts();
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Running r = routines_[i];
        if (r.done || (r.owner && !r.owner->alive_)) continue;
        Wait& w = r.h.promise().wait;
        if (w.since_frame == frame_) continue;  // began during this frame
        switch (w.kind) {
            case Wait::seconds:
                w.left -= scaled_dt;
                if (w.left > 0) continue;
                break;
            case Wait::real_seconds:
                w.left -= real_dt;
                if (w.left > 0) continue;
                break;
            case Wait::until:
                if (w.condition && !w.condition()) continue;
                break;
            case Wait::next_frame:
            case Wait::none:
                break;
        }
        resume(r);
    }
}

void Scene::collect_garbage() {
    // Called after every press and frame: a routine ends, or its owner dies, only now and then.
    if (!routine_done_ && !has_garbage_) return;
    routine_done_ = false;
    std::erase_if(routines_, [](Running& r) {
        if (r.done || (r.owner && !r.owner->alive_)) {
            r.h.destroy();
            return true;
        }
        return false;
    });
    if (!has_garbage_) return;
    has_garbage_ = false;
    std::erase_if(pending_start_, [](Behaviour* b) { return !b->alive_; });
    std::erase_if(changed, [](Node* n) { return !n->alive_; });
    std::erase_if(anims, [this](const Anim_event& a) { return node_by_id(a.node) == nullptr; });
    if (dead_behaviours_ > 0) {
        // The dead are mostly the newest (a window just closed): the list is searched from
        // the back only as far as the oldest of them.
        auto from = behaviours_.end();
        for (int left = dead_behaviours_; left > 0 && from != behaviours_.begin();)
            if (!(*--from)->alive_) --left;
        behaviours_.erase(std::remove_if(from, behaviours_.end(), [](const std::unique_ptr<Behaviour>& b) { return !b->alive_; }),
                          behaviours_.end());
        dead_behaviours_ = 0;
    }
    // The slot of a dead node stays until the scene ends; what it held is let go now, once.
    for (Node* n : dead_) n->release();
    released_ += static_cast<long long>(dead_.size());
    dead_.clear();
}

void Scene::for_each_behaviour(const std::function<void(Behaviour&)>& fn) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i].get();
        if (b && b->alive_) fn(*b);
    }
}

void Scene::clear_changes() {
    ++batch_;
    created.clear();
    destroyed.clear();
    put_aside.clear();
    for (Node* n : changed) {
        n->dirty_ = 0;
        n->queued_ = false;
    }
    changed.clear();
    anims.clear();
    sounds.clear();
    said.clear();
}

int Scene::live_routines() const {
    int n = 0;
    for (const auto& r : routines_)
        if (!r.done && (!r.owner || r.owner->alive_)) ++n;
    return n;
}
