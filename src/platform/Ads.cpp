/*
 * Matches each advert request with the listener that hears its answers. request() files the
 * listener under a new id and passes the request to send(); deliver() finds the listener by that
 * id and makes the matching call.
 */
#include "platform/Ads.h"

void Ads::request(bool show, std::string_view unit, Ads_listener& listener) {
    const int id = next_id_++;
    // Filed before send(), so an answer given from inside send() already finds its listener.
    listeners_[id] = &listener;
    send(id, show, unit);
}

void Ads::forget(Ads_listener& listener) {
    // One listener may hold several ids, and all of them go. The map keeps plain pointers, so a
    // listener must be forgotten before it is destroyed.
    std::erase_if(listeners_, [&](const auto& kv) { return kv.second == &listener; });
}

void Ads::deliver(int id, Ad_event kind, std::string_view unit, std::string_view a, std::string_view b) {
    const auto it = listeners_.find(id);
    if (it == listeners_.end()) return;
    // The entry stays after a delivery, as one show can bring a start, a click and an end.
    Ads_listener& l = *it->second;
    switch (kind) {
        case Ad_event::loaded: l.On_ad_loaded(unit); break;
        case Ad_event::load_failed: l.On_ad_load_failed(unit, a, b); break;
        case Ad_event::show_failed: l.On_ad_show_failed(unit, a, b); break;
        case Ad_event::show_start: l.On_ad_show_start(unit); break;
        case Ad_event::show_click: l.On_ad_show_click(unit); break;
        case Ad_event::show_complete:
            l.On_ad_show_complete(unit, a == "completed" ? Ad_end::completed : a == "skipped" ? Ad_end::skipped : Ad_end::unknown);
            break;
        case Ad_event::unloaded: l.On_ad_unloaded(unit); break;
    }
}

int Scripted_ads::count(bool show) const {
    int n = 0;
    for (const Request& r : requests) n += r.show == show;
    return n;
}

const Scripted_ads::Request* Scripted_ads::last(bool show) const {
    // Searched from the newest back. The pointer returned lasts only until requests next changes.
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if (it->show == show) return &*it;
    return nullptr;
}
