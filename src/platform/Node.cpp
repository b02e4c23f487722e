/*
 * Changes one widget's state and tells its scene which nodes need sending on. A setter compares
 * first, and a real change goes through mark, which sets the field's bit in dirty_ and puts the
 * node in the scene's changed list. Rarer belongings, such as further press handlers, deferred
 * builders and key words, sit in the scene, with more_handlers_, lazy_ and keyed_ telling whether
 * to look there. These flags must stay in step with the scene's lists.
 */
#include "platform/Node.h"

#include <cstdint>

#include "platform/Names.h"
#include "platform/Scene.h"

Node::Node(Scene& scene, int id, Node* parent, std::string_view name, unsigned parts)
    : scene_(scene), id_(id), parent_(parent), name_(stored_name(name)), parts_(parts) {
    ++instances;
}

void Node::release() {
    // Swapping with an empty temporary gives the heap storage back, where clear() would usually
    // keep the capacity.
    std::string().swap(text_);
    std::string().swap(picture_);
    std::string().swap(label_);
    children_.clear();
    behaviours_.clear();
    first_handler_ = nullptr;
    if (more_handlers_ || lazy_ || keyed_) scene_.forget_extras(*this);
    more_handlers_ = lazy_ = keyed_ = false;
}

// Reached from mark only while queued_ is false, so a node is listed once: set_text then set_color
// leaves dirty_ at 4 + 8 = 12 and one entry.
void Node::queue() {
    queued_ = true;
    scene_.changed.push_back(this);
}

void Node::set_active(bool on) {
    if (on && lazy_) {
        // Cleared before the builder runs, so a builder that registers another one or activates
        // this node again does not meet the old flag.
        lazy_ = false;
        if (auto build = scene_.take_build(*this)) build(*this);
    }
    if (away_) {
        scene_.set_away_active(*this, on);  // not shown while away, whatever it is set to
        return;
    }
    // Nodes start active, so set_active(true) on a new one ends here, after any deferred build.
    if (active_ == on) return;
    active_ = on;
    mark(Field::active);
    // Only a node that became shown has anything to tell: its parent's path decides it.
    if (on && alive_ && (!parent_ || parent_->shown())) scene_.call_shown(*this);
}

void Node::set_text(std::string_view s) {
    if (text_ == s) return;
    text_.assign(s);
    mark(Field::text);
}
// Refused input leaves the text as it was. Accepted text is stored without mark, and a later
// set_text with the same words also sends nothing.
bool Node::take_typed(std::string_view s) {
    if (!alive_ || !(parts_ & part_input) || !interactable_ || !shown()) return false;
    text_.assign(s);
    return true;
}
void Node::set_color(Color c) {
    if (color_ == c) return;
    color_ = c;
    mark(Field::color);
}
void Node::set_font_size(int size) {
    if (font_size_ == size) return;
    font_size_ = size;
    mark(Field::font_size);
}
void Node::set_best_fit(bool on) {
    if (best_fit_ == on) return;
    best_fit_ = on;
    mark(Field::best_fit);
}
void Node::set_picture(std::string_view id) {
    if (picture_ == id) return;
    picture_.assign(id);
    mark(Field::picture);
}
void Node::set_image_color(Color c) {
    if (image_color_ == c) return;
    image_color_ = c;
    mark(Field::image_color);
}
void Node::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    mark(Field::enabled);
}
void Node::set_label(std::string_view s) {
    if (label_ == s) return;
    label_.assign(s);
    mark(Field::label);
}
void Node::set_switch(bool on) {
    // The first call always goes out: it is what makes the node a switch in the page.
    if (is_switch_ && checked_ == on) return;
    is_switch_ = true;
    checked_ = on;
    mark(Field::checked);
}
void Node::set_key(std::string_view code, std::string_view description) {
    Scene::Key_words& k = scene_.key_words(*this);
    keyed_ = true;
    if (k.code != code) {
        k.code.assign(code);
        mark(Field::key);
    }
    if (k.description != description) {
        k.description.assign(description);
        mark(Field::description);
    }
}
std::string_view Node::key() const { return keyed_ ? std::string_view(scene_.key_words(*this).code) : std::string_view(); }
std::string_view Node::key_description() const {
    return keyed_ ? std::string_view(scene_.key_words(*this).description) : std::string_view();
}
void Node::set_interactable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    mark(Field::interactable);
}

// Extras exist only behind a first handler, which run_press_handlers relies on when it returns
// early.
void Node::on_press(std::function<void()> handler) {
    if (!handler) return;
    if (!first_handler_) {
        first_handler_ = std::move(handler);
        return;
    }
    more_handlers_ = true;
    scene_.extra_handlers_.push_back({this, std::move(handler)});
}

void Node::clear_press_handlers() {
    first_handler_ = nullptr;
    if (more_handlers_) scene_.forget_extras(*this, false);
    more_handlers_ = false;
}

void Node::build_on_first_show(std::function<void(Node&)> build) {
    if (lazy_) scene_.take_build(*this);  // the newest builder replaces an earlier one
    if (!build) return;
    lazy_ = true;
    scene_.lazy_builds_.push_back({this, std::move(build)});
}

// The builder stays in lazy_builds_, so a show that comes sooner still runs it. Without a waiting
// builder this does nothing.
void Node::build_when_idle() {
    if (lazy_) scene_.idle_builds_.push_back(this);
}

void Node::run_press_handlers() {
    // A handler may add handlers or destroy this node: run copies, in the order they came.
    if (!first_handler_) return;
    const auto first = first_handler_;
    if (!more_handlers_) {
        first();
        return;
    }
    // Collected before the first handler runs: handlers added during this press wait for the next
    // one.
    std::vector<std::function<void()>> more;
    for (const auto& [n, h] : scene_.extra_handlers_)
        if (n == this) more.push_back(h);
    first();
    for (const auto& h : more) {
        if (!alive_) break;
        h();
    }
}

void Node::play(std::string_view animation) { scene_.anims.push_back({id_, std::string(animation)}); }

// The node itself is not tested, and a dead child hides its whole subtree. A match deep under the
// first child wins over a second child of that name.
Node* Node::find(std::string_view name) const {
    for (Node* c : children_) {
        if (!c->alive_) continue;
        if (*c->name_ == name) return c;
        if (Node* d = c->find(name)) return d;
    }
    return nullptr;
}
