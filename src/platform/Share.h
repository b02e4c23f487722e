// What sharing a picture needs of the device: the game's stored pictures as bytes, files in
// the data folder, a capture of the screen, and the share sheet itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Node.h"

// What the player is told where there is no share sheet and the picture is saved and the text
// copied instead: one note for each outcome, so that none claims what did not happen.
struct Share_notes {
    std::string both;          // the picture saved and the text copied
    std::string picture_only;  // the picture saved, the text refused
    std::string text_only;     // the text copied, no picture
    std::string neither;
};

struct Share_post {
    std::string path;     // the picture file, in the data folder
    std::string subject;
    std::string message;  // may be empty: the post then carries no text
    std::string title;    // of the sheet, where the platform shows one
    Share_notes notes;
};

class Share_sheet {
public:
    virtual ~Share_sheet() = default;
    virtual std::string read_asset(std::string_view name) = 0;  // bytes; empty when there is no such picture
    virtual bool write_file(std::string_view path, std::string_view bytes) = 0;  // replaces a file of that name
    // Draws the screen as it is into a PNG file at `path`; the file may be written a little later,
    // and a share of that path waits for it. With a `subject`, only that widget and what it holds
    // are drawn, on the background it lies on: a card shared without the controls around it.
    virtual void capture_screen(std::string_view path, int scale, const Node* subject) = 0;
    // Gets a stored picture ready to be read at once, before the tap that shares it.
    virtual void prepare_asset(std::string_view /*name*/) {}
    // Hands the post to the sheet. A browser opens its sheet, or writes the clipboard, only
    // within the tap that asked for it: a share button calls this from its press.
    virtual void share(const Share_post& post) = 0;
};

// The data folder joined with a file name, with one separator between them.
std::string path_join(std::string_view folder, std::string_view name);

// "yyyy-MM-dd-HHmmss" of a local clock in seconds since the epoch.
std::string local_stamp(long long local_seconds);

// Where there is no share sheet (tools): files are remembered, nothing is shown.
class No_share_sheet : public Share_sheet {
public:
    std::string read_asset(std::string_view) override { return {}; }
    bool write_file(std::string_view, std::string_view) override { return false; }
    void capture_screen(std::string_view, int, const Node*) override {}
    void share(const Share_post&) override {}
};

// For tests: assets given by the test, and every write, capture and share recorded.
class Scripted_share final : public Share_sheet {
public:
    struct Write {
        std::string path, bytes;
    };
    std::string read_asset(std::string_view name) override { return name == "Screen" ? screen_asset : std::string(); }
    bool write_file(std::string_view path, std::string_view bytes) override {
        writes.push_back({std::string(path), std::string(bytes)});
        return true;
    }
    void capture_screen(std::string_view path, int scale, const Node* subject) override {
        captures.push_back(std::string(path) + " x" + std::to_string(scale) + (subject ? " of " + subject->name() : ""));
    }
    void prepare_asset(std::string_view name) override { prepared.push_back(std::string(name)); }
    void share(const Share_post& post) override { shares.push_back(post); }

    std::vector<std::string> prepared;
    std::string screen_asset = "\x89PNG-screen";
    std::vector<Write> writes;
    std::vector<std::string> captures;
    std::vector<Share_post> shares;
};
