// What moving the player's progress needs of the device: a file saved for the player, a file
// the player chooses, the clipboard, and storage the browser keeps rather than clears.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Device_files {
public:
    using Chosen = std::function<void(std::optional<std::string>)>;
    virtual ~Device_files() = default;
    // Hands `text` to the player as a file named `name` (a download in the browser).
    virtual void save_file(std::string_view name, std::string_view text) = 0;
    // Lets the player choose a file. `done` gets its text later, or nothing when it could not
    // be read or is far larger than any progress file; a cancelled choice may never answer.
    virtual void choose_file(Chosen done) = 0;
    virtual void copy_text(std::string_view text) = 0;
    // Asks that the game's storage be kept when the browser clears what sites keep.
    virtual void keep_storage() = 0;

    static constexpr std::size_t largest_file = 64 * 1024;
};

// Where the device has none of these (tools): nothing is saved or chosen.
class No_device_files final : public Device_files {
public:
    void save_file(std::string_view, std::string_view) override {}
    void choose_file(Chosen) override {}
    void copy_text(std::string_view) override {}
    void keep_storage() override {}
};

// For tests: every call recorded; a chosen file is answered by `answer`.
class Scripted_device_files final : public Device_files {
public:
    struct Saved {
        std::string name, text;
    };
    void save_file(std::string_view name, std::string_view text) override { saved.push_back({std::string(name), std::string(text)}); }
    void choose_file(Chosen done) override { waiting = std::move(done); }
    void copy_text(std::string_view text) override { copied.emplace_back(text); }
    void keep_storage() override { ++keep_asked; }
    // Answers the open choice as the player's file would (nothing: it could not be read).
    void answer(std::optional<std::string> text) {
        if (auto done = std::exchange(waiting, {})) done(std::move(text));
    }

    std::vector<Saved> saved;
    std::vector<std::string> copied;
    Chosen waiting;
    int keep_asked = 0;
};
