// The base of every game class attached to a node: the engine's lifecycle calls.
#pragma once

#include <type_traits>

#include "platform/Routine.h"

class Node;
class Scene;
class Engine;

// The class a behaviour was made as, told without run-time type information (the page's build
// has none): the address of a variable each class has its own of. Behaviours are final classes,
// so the class made is the class asked for.
template <class B>
inline constexpr char behaviour_kind = 0;

class Behaviour {
public:
    Behaviour() { ++instances; }
    static inline int instances = 0;  // alive in the whole app, for leak checks
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() { --instances; }

    virtual void awake() {}        // creation step: every object, while the scene loads
    virtual void start() {}        // first-frame step: once, before the object's first frame shown
    virtual void on_shown() {}     // each time the object becomes shown (also at load)
    virtual void on_destroy() {}
    virtual void on_app_pause(bool /*paused*/) {}
    virtual void on_app_focus(bool /*focused*/) {}
    virtual void on_app_quit() {}
    // First-frame steps run in rising order; equal orders keep the order of attachment.
    virtual int execution_order() const { return 0; }

    Node& node() const { return *node_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    bool alive() const { return alive_; }

    // Runs the routine at once up to its first wait; it stops when this object is destroyed.
    void start_routine(Routine r);

private:
    friend class Scene;
    template <class B>
    friend B* behaviour_cast(Behaviour* b);
    const void* kind_ = nullptr;  // &behaviour_kind<the class made>, set by Scene::add
    Node* node_ = nullptr;
    Scene* scene_ = nullptr;
    bool alive_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

// The behaviour as its class B, or nullptr when it was made as another.
template <class B>
B* behaviour_cast(Behaviour* b) {
    static_assert(std::is_final_v<B>, "a behaviour is asked for by its own, final class");
    return b && b->kind_ == &behaviour_kind<B> ? static_cast<B*>(b) : nullptr;
}
