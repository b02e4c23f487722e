// The base of every game class attached to a node: the engine's lifecycle calls.
#pragma once

#include "platform/Routine.h"

class Node;
class Scene;
class Engine;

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
    Node* node_ = nullptr;
    Scene* scene_ = nullptr;
    bool alive_ = true;
    bool awoken_ = false;
    bool started_ = false;
};
