// Native preference store: one JSON object in a file, rewritten atomically on every change.
#pragma once

#include <string>

#include "platform/Prefs.h"

class File_backend final : public Prefs_backend {
public:
    explicit File_backend(std::string path) : path_(std::move(path)) {}
    std::map<std::string, std::string, std::less<>> read_all() override;
    bool write(std::string_view key, std::string_view value) override;
    bool erase(std::string_view key) override;

private:
    bool flush();
    std::string path_;
    std::map<std::string, std::string, std::less<>> values_;
};
