// One element of a scene's widget tree: a name, a place in the tree, shown or hidden, and
// optional text, image, button and animation parts.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class Scene;
class Behaviour;
class Node;

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color, Color) = default;
};
namespace colors {
inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color red{255, 0, 0, 255};
inline constexpr Color green{110, 200, 110, 255};  // readable on the dark screens
}  // namespace colors

// Which parts a node has; the host picks the element for it from these.
enum Part : unsigned { part_none = 0, part_text = 1, part_image = 2, part_button = 4, part_anim = 8 };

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
};

// A node's children in order. The first few live inside the node: most nodes have only a
// few, and a window opened and closed again then costs no list of its own.
class Node_list {
public:
    Node_list() = default;
    Node_list(const Node_list&) = delete;
    Node_list& operator=(const Node_list&) = delete;
    ~Node_list() { free_heap(); }

    Node* const* begin() const { return data_; }
    Node* const* end() const { return data_ + size_; }
    std::reverse_iterator<Node* const*> rbegin() const { return std::reverse_iterator<Node* const*>(end()); }
    std::reverse_iterator<Node* const*> rend() const { return std::reverse_iterator<Node* const*>(begin()); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Node* operator[](std::size_t i) const { return data_[i]; }
    Node* front() const { return data_[0]; }
    Node* back() const { return data_[size_ - 1]; }

    void push_back(Node* n);
    void remove(const Node* n);  // keeps the order of the others
    void clear();                // and gives back a list that grew beyond the node

private:
    void free_heap();
    static constexpr std::size_t inline_capacity = 6;
    Node* local_[inline_capacity] = {};
    Node** data_ = local_;
    std::size_t size_ = 0;
    std::size_t capacity_ = inline_capacity;
};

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
    bool shown() const;  // active, and every ancestor active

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

    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    void on_press(std::function<void()> handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void clear_press_handlers() { handlers_.clear(); }
    bool pressable() const { return alive_ && (parts_ & part_button) && interactable_ && shown(); }
    void run_press_handlers();

    void play(std::string_view animation);

    // Children made by `build` the first time this node is shown, not with the scene: a
    // window most games never open costs nothing at the start.
    void build_on_first_show(std::function<void(Node&)> build) { lazy_ = std::move(build); }

    // First descendant with this name, depth first; nullptr if none.
    Node* find(std::string_view name) const;

    template <class B>
    B* get() const {
        for (Behaviour* b : behaviours_)
            if (auto* t = dynamic_cast<B*>(b)) return t;
        return nullptr;
    }
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

private:
    friend class Scene;
    friend class Engine;
    void mark(Field f);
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
    bool queued_ = false;       // in the scene's list of changed nodes
    std::uint16_t dirty_ = 0;   // bit (1 << Field) for each field changed since the last batch
    int font_size_ = 0;
    Color color_ = colors::white;
    Color image_color_ = colors::white;
    std::string text_;
    std::string picture_;
    Node_list children_;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::function<void()>> handlers_;
    std::function<void(Node&)> lazy_;
};
