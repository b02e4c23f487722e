// The preference store: string, integer and float values by key, kept in memory and written
// through to a backend (local storage, a JSON file, or nothing in tests).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Where values live between runs. Values are text; the store parses numbers itself.
class Prefs_backend {
public:
    virtual ~Prefs_backend() = default;
    virtual std::map<std::string, std::string, std::less<>> read_all() = 0;
    virtual bool write(std::string_view key, std::string_view value) = 0;  // false: refused
    virtual bool erase(std::string_view key) = 0;
};

class Prefs {
public:
    explicit Prefs(std::unique_ptr<Prefs_backend> backend);

    bool has(std::string_view key) const;
    std::string get_string(std::string_view key, std::string_view fallback = "") const;
    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0.0f) const;

    // A refused write keeps the value in memory, so the game plays on with it; false then.
    bool set_string(std::string_view key, std::string_view value);
    bool set_int(std::string_view key, int value);
    bool set_float(std::string_view key, float value);
    void remove(std::string_view key);

    int refused_writes() const { return refused_; }

private:
    bool put(std::string_view key, std::string value);
    std::unique_ptr<Prefs_backend> backend_;
    std::map<std::string, std::string, std::less<>> values_;
    int refused_ = 0;
};

// For tests: nothing persists beyond the object; `refuse` simulates a full store.
class Memory_backend final : public Prefs_backend {
public:
    explicit Memory_backend(std::map<std::string, std::string, std::less<>>* shared = nullptr)
        : shared_(shared ? shared : &own_) {}
    std::map<std::string, std::string, std::less<>> read_all() override { return *shared_; }
    bool write(std::string_view key, std::string_view value) override;
    bool erase(std::string_view key) override;
    bool refuse = false;
    // Refuses a write that would make the values' bytes, keys included, exceed this; as a
    // full page storage does.
    std::size_t quota = std::size_t(-1);

private:
    std::map<std::string, std::string, std::less<>> own_;
    std::map<std::string, std::string, std::less<>>* shared_;
};
