#include "text/Table_reader.h"

#include "platform/Json.h"

namespace {
// The reader checks the text (strings, escapes, UTF-8, nesting kept off the call stack); this
// follows the shape: tables at the first level, rows at the second.
class Table_events final : public json::Events {
public:
    explicit Table_events(const Table_reader::Handler& handler) : handler_(handler) {}

    bool null() override { return other_value(); }
    bool boolean(bool) override { return other_value(); }
    bool integer(std::int64_t) override { return other_value(); }
    bool unsigned_integer(std::uint64_t) override { return other_value(); }
    bool decimal(double) override { return other_value(); }
    bool string(std::string& text) override {
        if (depth_ == 2 && reading_) return handler_.on_row(row_, std::move(text));
        return other_value();
    }
    bool start_object() override {
        if (!opens_inside()) return false;
        ++depth_;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array() override {
        if (depth_ == 0 || reading_) return false;  // the file and a read table are objects
        ++depth_;
        return true;
    }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        if (depth_ == 1) reading_ = handler_.on_table(name);
        else if (depth_ == 2 && reading_) row_ = name;
        return true;
    }

private:
    // A value other than a row's text: only inside a table that is passed over.
    bool other_value() const { return depth_ >= 1 && !(reading_ && depth_ <= 2); }
    // A read table holds an object of strings: nothing opens inside it but the table itself.
    bool opens_inside() const { return !(reading_ && depth_ >= 2); }
    bool close() {
        if (--depth_ == 1) reading_ = false;
        return true;
    }

    const Table_reader::Handler& handler_;
    int depth_ = 0;  // 1 inside the file's object, 2 inside a table's value
    bool reading_ = false;
    std::string row_;
};
}  // namespace

bool Table_reader::Read(std::string_view text, const Handler& handler) {
    Table_events events(handler);
    return json::Read(text, events);
}
