// The advertising service: start it, load and show rewarded videos of an advert unit. Every
// answer comes later, through the listener given with the request, as the service's
// notifications; a listener that goes away is forgotten and hears nothing more.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// How a shown advert ended.
enum class Ad_end { completed = 0, skipped = 1, unknown = 2 };

class Ads_listener {
public:
    virtual ~Ads_listener() = default;
    virtual void On_ad_loaded(std::string_view unit) = 0;
    virtual void On_ad_load_failed(std::string_view unit, std::string_view error, std::string_view message) = 0;
    virtual void On_ad_show_failed(std::string_view unit, std::string_view error, std::string_view message) = 0;
    virtual void On_ad_show_start(std::string_view unit) = 0;
    virtual void On_ad_show_click(std::string_view unit) = 0;
    virtual void On_ad_show_complete(std::string_view unit, Ad_end end) = 0;
    // A loaded advert is no longer there to be shown (a service with one advert at a time gave
    // it to another request); a new "loaded" follows when the next one is.
    virtual void On_ad_unloaded(std::string_view /*unit*/) {}
};

// Notification kinds as the page sends them.
enum class Ad_event { loaded = 0, load_failed = 1, show_failed = 2, show_start = 3, show_click = 4, show_complete = 5, unloaded = 6 };

class Ads {
public:
    virtual ~Ads() = default;
    virtual void initialize(std::string_view game_id, bool test_mode) = 0;
    void load(std::string_view unit, Ads_listener& listener) { request(false, unit, listener); }
    void show(std::string_view unit, Ads_listener& listener) { request(true, unit, listener); }
    void forget(Ads_listener& listener);

    // Hands a notification of request `id` to its listener, if it is still there.
    void deliver(int id, Ad_event kind, std::string_view unit, std::string_view a, std::string_view b);

protected:
    // The service's own side of a request; its answers come back through deliver(id, ...).
    virtual void send(int id, bool show, std::string_view unit) = 0;

private:
    void request(bool show, std::string_view unit, Ads_listener& listener);
    std::map<int, Ads_listener*> listeners_;  // by request id
    int next_id_ = 1;
};

// No advertising service: nothing loads, and nothing is ever shown.
class No_ads final : public Ads {
public:
    void initialize(std::string_view, bool) override {}

protected:
    void send(int, bool, std::string_view) override {}
};

// For tests: records what was asked; the test answers each request when it likes.
class Scripted_ads final : public Ads {
public:
    struct Request {
        int id;
        bool show;
        std::string unit;
    };
    void initialize(std::string_view game_id, bool test_mode) override {
        started.push_back(std::string(game_id) + (test_mode ? " test" : ""));
    }
    std::vector<std::string> started;   // one entry per start of the service
    std::vector<Request> requests;      // in order
    int count(bool show) const;
    const Request* last(bool show) const;  // nullptr when none

protected:
    void send(int id, bool show, std::string_view unit) override { requests.push_back({id, show, std::string(unit)}); }
};
