// The game's data files (the text tables), by name: read from a folder natively, fetched by the
// page in the browser. A load may finish at once or later; the answer is the file's text, or
// nothing when the file could not be had.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Files {
public:
    using Done = std::function<void(std::optional<std::string>)>;
    virtual ~Files() = default;
    virtual void load(std::string_view name, Done done) = 0;
};

// Has no files at all: every load fails at once.
class No_files final : public Files {
public:
    void load(std::string_view, Done done) override { done(std::nullopt); }
};
