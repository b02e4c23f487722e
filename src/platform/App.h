// What the app may ask of the device: platform, language, ids, folders, clock, number format,
// the log and the link handler. Each build supplies one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class Platform_kind { web, native, test };
// The phone's operating system, where services such as adverts have one setting per system.
enum class Device_os { android, iphone, other };

class App {
public:
    virtual ~App() = default;
    virtual Platform_kind platform() const = 0;
    virtual std::string system_language() const = 0;  // a language tag such as "en-GB", "zh-Hant"
    virtual std::string application_id() const = 0;
    virtual std::string data_folder() const = 0;
    virtual std::int64_t local_time() const = 0;        // seconds since the epoch, local clock
    virtual std::string decimal_separator() const = 0;  // UTF-8: Arabic locales use U+066B
    virtual void log(std::string_view line) = 0;
    virtual void open_url(std::string_view url) = 0;
    virtual Device_os os() const { return Device_os::other; }
    // A parameter of the address the app was opened with ("seed", "case"), empty when absent.
    // Outside input: whoever reads it checks it.
    virtual std::string launch_parameter(std::string_view name) const = 0;
    // The address no longer asks for it (a shared case once taken up): a reload does not offer
    // it again, and launch_parameter answers empty from now on.
    virtual void forget_launch_parameter(std::string_view name) = 0;
};

// Fixed answers, for tests and tools; records what the game asked of it.
class Fixed_app final : public App {
public:
    Platform_kind platform() const override { return Platform_kind::test; }
    std::string system_language() const override { return language; }
    std::string application_id() const override { return "house.blackthorn.game"; }
    std::string data_folder() const override { return folder; }
    std::int64_t local_time() const override { return clock; }
    std::string decimal_separator() const override { return separator; }
    void log(std::string_view line) override { logged += std::string(line) + "\n"; }
    void open_url(std::string_view url) override { opened.emplace_back(url); }
    Device_os os() const override { return device_os; }
    std::string launch_parameter(std::string_view name) const override {
        const auto it = launch.find(name);
        return it == launch.end() ? std::string() : it->second;
    }
    void forget_launch_parameter(std::string_view name) override {
        if (const auto it = launch.find(name); it != launch.end()) launch.erase(it);
        forgotten.emplace_back(name);
    }

    std::vector<std::string> forgotten;
    std::string language = "en-US";
    std::string folder = ".";
    std::int64_t clock = 0;
    std::string separator = ".";
    Device_os device_os = Device_os::android;
    std::string logged;
    std::vector<std::string> opened;
    std::map<std::string, std::string, std::less<>> launch;
};
