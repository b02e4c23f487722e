// One element of a scene's widget tree: a name, a place in the tree, shown or hidden, and
// optional text, image, button and animation parts.
#pragma once

#include <cstdint>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class Scene;
class Behaviour;
class Node;
template <class B>
B* behaviour_cast(Behaviour* b);  // platform/Behaviour.h

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color, Color) = default;
};
namespace colors {
inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color red{255, 0, 0, 255};
inline constexpr Color green{110, 200, 110, 255};  // readable on the dark screens
}  // namespace colors

// Which parts a node has, and what it is to the page beside them; the host picks the element
// for it from these. The numbers are part of the page protocol.
enum Part : unsigned {
    part_none = 0,
    part_text = 1,
    part_image = 2,
    part_button = 4,
    part_anim = 8,
    part_window = 16,    // a dialog that covers what lies beneath it (made with Scene::create_layer)
    part_overlay = 32,   // covers what lies beneath it, and is no dialog: the night, a loading screen
    part_title = 128,    // the label that names the window it lies in
    part_close = 256,    // the control that closes the window it lies in: the back gesture presses it
    part_blocker = 512,  // a button that only catches presses meant for what lies beneath it
    part_status = 1024,  // a label whose changes are read out as they come (why a control cannot be used)
    part_input = 2048,   // a text field: its text is what the player types; pressing it is the keyboard's Enter
    part_default = 4096, // the control focus goes to when its window opens, or on its screen with none open
};

// Fields the host mirrors; the numbers are part of the page protocol.
enum class Field : std::uint16_t {
    active = 1,
    text = 2,
    color = 3,
    font_size = 4,
    best_fit = 5,
    picture = 6,
    image_color = 7,
    enabled = 8,
    interactable = 9,
    label = 10,    // the name a screen reader speaks for a control or a picture
    checked = 11,  // the state of an on/off switch
    key = 12,          // the desktop key that presses a control, as a KeyboardEvent code
    description = 13,  // what assistive technology adds after a control's name (its key)
};

// A short list of pointers in order (a node's children, its behaviours). The first few live
// inside the node: most nodes hold only a few, so a window opened and closed again costs no
// lists of its own.
template <class T, std::size_t N>
class Small_list {
public:
    Small_list() = default;
    Small_list(const Small_list&) = delete;
    Small_list& operator=(const Small_list&) = delete;
    ~Small_list() { free_heap(); }

    T* const* begin() const { return data_; }
    T* const* end() const { return data_ + size_; }
    std::reverse_iterator<T* const*> rbegin() const { return std::reverse_iterator<T* const*>(end()); }
    std::reverse_iterator<T* const*> rend() const { return std::reverse_iterator<T* const*>(begin()); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* operator[](std::size_t i) const { return data_[i]; }
    T* front() const { return data_[0]; }
    T* back() const { return data_[size_ - 1]; }

    void push_back(T* p) {
        if (size_ == capacity_) {
            T** bigger = new T*[capacity_ * 2];
            std::copy(data_, data_ + size_, bigger);
            free_heap();
            data_ = bigger;
            capacity_ *= 2;
        }
        data_[size_++] = p;
    }
    void remove(const T* p) { size_ = std::uint32_t(std::remove(data_, data_ + size_, p) - data_); }  // keeps the order
    void clear() {  // and gives back a list that grew beyond the node
        free_heap();
        data_ = local_;
        size_ = 0;
        capacity_ = N;
    }

private:
    void free_heap() {
        if (data_ != local_) delete[] data_;
    }
    T* local_[N];  // only the first size_ are ever read: a new node writes none of them
    T** data_ = local_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
};
using Node_list = Small_list<Node, 6>;

class Node {
public:
    Node(Scene& scene, int id, Node* parent, std::string_view name, unsigned parts);
    ~Node() { --instances; }
    Node(const Node&) = delete;
    static inline int instances = 0;  // alive in the whole app, for leak checks
    Node& operator=(const Node&) = delete;

    int id() const { return id_; }
    const std::string& name() const { return *name_; }
    unsigned parts() const { return parts_; }
    Node* parent() const { return parent_; }
    const Node_list& children() const { return children_; }
    Scene& scene() const { return scene_; }
    bool alive() const { return alive_; }

    bool active() const { return active_; }
    void set_active(bool on);
    bool shown() const {  // active, and every ancestor active
        for (const Node* n = this; n; n = n->parent_)
            if (!n->active_ || !n->alive_) return false;
        return true;
    }

    const std::string& text() const { return text_; }
    void set_text(std::string_view s);
    Color color() const { return color_; }
    void set_color(Color c);
    int font_size() const { return font_size_; }
    void set_font_size(int size);
    bool best_fit() const { return best_fit_; }
    void set_best_fit(bool on);

    const std::string& picture() const { return picture_; }
    void set_picture(std::string_view id);
    Color image_color() const { return image_color_; }
    void set_image_color(Color c);
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);

    // What assistive technology names this node by, where its text does not say it.
    const std::string& label() const { return label_; }
    void set_label(std::string_view s);
    bool switch_on() const { return checked_; }
    void set_switch(bool on);  // makes the node an on/off switch showing `on`
    // A key of a desktop keyboard that presses this control ("KeyS", a KeyboardEvent code), and
    // its words for assistive technology ("Key: S"). Few controls have one: the scene keeps them.
    void set_key(std::string_view code, std::string_view description);
    std::string_view key() const;
    std::string_view key_description() const;

    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    void on_press(std::function<void()> handler);
    void clear_press_handlers();
    bool pressable() const { return alive_ && (parts_ & (part_button | part_input)) && interactable_ && shown(); }
    // What the player typed into a text field: the page shows it already, so it is not sent back.
    bool take_typed(std::string_view s);
    void run_press_handlers();

    void play(std::string_view animation);

    // Children made by `build` the first time this node is shown, not with the scene: a
    // window most games never open costs nothing at the start.
    void build_on_first_show(std::function<void(Node&)> build);
    // That build done sooner, when the app is next idle (Engine::idle), for a panel nearly every
    // visit opens: showing it the first time then only shows it. Its behaviours wake when built
    // and start when first shown, as ever.
    void build_when_idle();

    // First descendant with this name, depth first; nullptr if none.
    Node* find(std::string_view name) const;

    template <class B>
    B* get() const {
        for (Behaviour* b : behaviours_)
            if (auto* t = behaviour_cast<B>(b)) return t;
        return nullptr;
    }
    const Small_list<Behaviour, 2>& behaviours() const { return behaviours_; }

private:
    friend class Scene;
    friend class Engine;
    // Called by every setter that changed something: the rare first change of a batch queues.
    void mark(Field f) {
        dirty_ |= std::uint16_t(1u << unsigned(f));
        if (!queued_) queue();
    }
    void queue();
    void release();  // a dead node gives back what it holds

    Scene& scene_;
    int id_;
    Node* parent_;
    const std::string* name_;   // interned: the same few names serve every window ever opened
    unsigned parts_;
    bool alive_ = true;
    bool active_ = true;
    bool best_fit_ = false;
    bool enabled_ = true;
    bool interactable_ = true;
    bool checked_ = false;
    bool is_switch_ = false;
    bool queued_ = false;       // in the scene's list of changed nodes
    bool away_ = false;         // put away by its scene, out of the tree
    bool more_handlers_ = false;  // press handlers beyond the first, kept by the scene
    bool lazy_ = false;           // children to build when first shown, kept by the scene
    bool keyed_ = false;          // a key of its own, kept by the scene
    std::uint16_t dirty_ = 0;   // bit (1 << Field) for each field changed since the last batch
    int behaviours_below_ = 0;  // on this node and its subtree: a shown call skips a subtree with none
    int font_size_ = 0;
    Color color_ = colors::white;
    Color image_color_ = colors::white;
    std::string text_;
    std::string picture_;
    std::string label_;
    Node_list children_;
    Small_list<Behaviour, 2> behaviours_;
    std::function<void()> first_handler_;  // most buttons have one handler; any more are the scene's
};
