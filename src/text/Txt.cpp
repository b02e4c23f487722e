#include "text/Txt.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "base/Pref_keys.h"
#include "base/Settings.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "text/Languages.h"
#include "text/Table_reader.h"

// The base language's data file, built into the program (written by CMake from ru.json).
extern const char txt_base_json[];

namespace {
constexpr std::string_view base_code = "ru";
constexpr std::size_t message_slots = 100;  // `wrd` and `loc_plus` have room beyond their rows
constexpr std::size_t max_rows = 1000;      // a row number beyond this is a broken file

// A loaded language with its rows as views, measured once: a scene start only copies them.
struct Loaded {
    std::string code;
    Txt_lang lang;
    std::array<std::vector<Txt::Row>, Txt_lang::table_quan> views;
};

// Every language loaded so far. Entries are never replaced or dropped: the tables of `Txt`
// point into them.
std::vector<std::unique_ptr<Loaded>>& loaded() {
    static std::vector<std::unique_ptr<Loaded>> all;
    return all;
}

const Loaded* find(std::string_view code) {
    for (const auto& l : loaded())
        if (l->code == code) return l.get();
    return nullptr;
}

const Loaded& add(std::string_view code, Txt_lang lang) {
    auto l = std::make_unique<Loaded>();
    l->code = code;
    l->lang = std::move(lang);
    for (std::size_t t = 0; t < Txt_lang::table_quan; ++t)
        l->views[t].assign(l->lang.tables[t].begin(), l->lang.tables[t].end());
    loaded().push_back(std::move(l));
    return *loaded().back();
}

const Loaded& base() {
    static const Loaded& b = [] () -> const Loaded& {
        std::optional<Txt_lang> lang = Txt_lang::Parse(txt_base_json, nullptr);
        // The build checks the base file; should it still be unreadable, the tables have their
        // slots and no text rather than no rows at all.
        if (!lang) {
            lang.emplace();
            lang->tables[0].resize(message_slots);
            lang->tables[1].resize(message_slots);
        }
        return add(base_code, std::move(*lang));
    }();
    return b;
}

bool has_own_file(std::string_view code) {
    for (std::string_view c : languages::codes)
        if (c == code) return c != base_code;
    return false;
}

// Row number from a key of the file: decimal digits only.
std::optional<std::size_t> row_number(std::string_view key) {
    if (key.empty() || key.size() > 3) return std::nullopt;
    std::size_t n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + std::size_t(c - '0');
    }
    return n;
}

// Row 27 of the labels carries the support address; it is filled in once per build.
std::string support_row;

std::array<std::vector<Txt::Row>*, Txt_lang::table_quan> built_tables() {
    return {&Txt::wrd,         &Txt::loc_plus,      &Txt::tovask_game_info, &Txt::emo_title,
            &Txt::sin_title,   &Txt::suspective_info, &Txt::suspective_pl_info, &Txt::skill_title,
            &Txt::skill_info,  &Txt::skill_up_title, &Txt::skill_up_info,  &Txt::shop_title,
            &Txt::shop_info,   &Txt::clue,          &Txt::icons_title,      &Txt::icons_info,
            &Txt::house};
}
}  // namespace

const Txt_lang& Txt_lang::Base() { return base().lang; }

std::optional<Txt_lang> Txt_lang::Parse(std::string_view json, const Txt_lang* base_lang) {
    Txt_lang out;
    std::array<bool, table_quan> seen{};
    std::size_t t = 0;  // the table being read
    const Table_reader::Handler handler{
        [&](std::string_view name) {
            for (t = 0; t < table_quan && table_names[t] != name; ++t) {}
            if (t == table_quan) return false;  // a table the game does not know: skipped
            // A table named twice is read from its last copy.
            std::vector<std::string>& rows = out.tables[t];
            rows.clear();
            if (base_lang) rows = base_lang->tables[t];
            else if (t < 2) rows.resize(message_slots);
            seen[t] = true;
            return true;
        },
        [&](std::string_view key, std::string&& text) {
            const std::optional<std::size_t> n = row_number(key);
            if (!n || *n >= max_rows) return false;
            std::vector<std::string>& rows = out.tables[t];
            if (base_lang && *n >= rows.size()) return true;  // a row the game does not know yet
            if (*n >= rows.size()) rows.resize(*n + 1);
            if (!text.empty() || !base_lang) rows[*n] = std::move(text);
            else rows[*n] = base_lang->tables[t][*n];  // a row left empty keeps the base's text
            return true;
        },
    };
    if (!Table_reader::Read(json, handler)) return std::nullopt;
    for (bool s : seen)
        if (!s) return std::nullopt;
    return out;
}

std::string Txt::File_name(std::string_view code) { return std::string(code) + ".json"; }

const Txt_lang* Txt::Block(std::string_view code) {
    if (!has_own_file(code)) return nullptr;
    const Loaded* l = find(code);
    return l ? &l->lang : nullptr;
}

bool Txt::Add_language(std::string_view code, std::string_view json) {
    if (!has_own_file(code)) return false;
    if (find(code)) return true;  // the first good copy stays: the tables may point into it
    std::optional<Txt_lang> lang = Txt_lang::Parse(json, &base().lang);
    if (!lang) return false;
    add(code, std::move(*lang));
    return true;
}

void Txt::Forget_languages() {
    base();
    Ini_ru();  // nothing may point into what goes
    auto& all = loaded();
    all.erase(all.begin() + 1, all.end());
}

void Txt::Load(Files& files, const std::string& code, std::function<void(bool)> done) {
    if (!has_own_file(code) || find(code)) {
        if (done) done(true);
        return;
    }
    files.load(File_name(code), [code, done = std::move(done)](std::optional<std::string> text) {
        const bool ok = text && Add_language(code, *text);
        if (done) done(ok);
    });
}

namespace {
// The tables a window's title or text comes from.
const std::pair<const char*, const std::vector<Txt::Row>*> ref_tables[] = {
    {"wrd", &Txt::wrd}, {"icons_title", &Txt::icons_title}, {"icons_info", &Txt::icons_info}, {"loc_plus", &Txt::loc_plus},
};

// Each row of those tables by the address of its text, with its reference: made when the tables
// are filled, so that naming a shown text looks up one address instead of going through rows.
struct Row_ref {
    std::size_t table, row;
    std::string ref;
};
std::unordered_map<const char*, Row_ref> row_refs;

void index_rows() {
    row_refs.clear();
    for (std::size_t t = std::size(ref_tables); t-- > 0;) {  // the first table naming a text wins
        const std::vector<Txt::Row>& table = *ref_tables[t].second;
        for (std::size_t i = table.size(); i-- > 0;)
            row_refs[table[i].data()] = {t, i, std::string(ref_tables[t].first) + ':' + std::to_string(i)};
    }
}

// The language the tables were last filled from: a scene start in the same language finds
// them as they are.
const Loaded* filled_from = nullptr;
}  // namespace

void Txt::Fill(std::string_view code) {
    const Loaded* l = code == base_code ? &base() : find(code);
    if (!l || l == filled_from) return;
    filled_from = l;
    const auto tables = built_tables();
    for (std::size_t t = 0; t < Txt_lang::table_quan; ++t) *tables[t] = l->views[t];
    support_row = Format(loc_plus[27], {settings::support_email});
    loc_plus[27] = support_row;
    index_rows();
}

void Txt::Ini_ru() { Fill(base_code); }

void Txt::Ini_text(const Prefs& prefs) {
    // A language read from its file holds every row (the base fills its gaps as it is read), so
    // the base tables are only needed when the chosen one is not at hand.
    const std::string code = prefs.get_string(pref_keys::land_code);
    if (has_own_file(code) && find(code))
        Fill(code);
    else
        Ini_ru();
}

std::string Txt::Ref(std::string_view shown) {
    if (!shown.empty()) {
        const auto it = row_refs.find(shown.data());
        if (it != row_refs.end()) {
            // The very row, not only the same words: the texts of two tables may agree.
            const std::vector<Row>& table = *ref_tables[it->second.table].second;
            const std::size_t i = it->second.row;
            if (i < table.size() && table[i].data() == shown.data() && table[i].size() == shown.size()) return it->second.ref;
        }
    }
    return "=" + std::string(shown);
}

std::string_view Txt::Text_of(std::string_view ref) {
    if (!ref.empty() && ref[0] == '=') return ref.substr(1);
    const std::size_t colon = ref.find(':');
    if (colon == std::string_view::npos) return {};
    std::size_t i = 0;
    const std::string_view digits = ref.substr(colon + 1);
    if (digits.empty() || digits.size() > 4) return {};
    for (char c : digits) {
        if (c < '0' || c > '9') return {};
        i = i * 10 + std::size_t(c - '0');
    }
    for (const auto& [name, table] : ref_tables)
        if (ref.substr(0, colon) == name) return i < table->size() ? (*table)[i] : Row{};
    return {};
}

std::string Txt::Format(std::string_view row, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(row.size() + 16);
    std::size_t from = 0;  // the text since the last placeholder, copied as one run
    for (std::size_t i = row.find('{'); i != std::string_view::npos; i = row.find('{', i + 1)) {
        std::size_t j = i + 1;
        std::size_t n = 0;
        while (j < row.size() && row[j] >= '0' && row[j] <= '9' && j - i < 4) n = n * 10 + std::size_t(row[j++] - '0');
        if (j > i + 1 && j < row.size() && row[j] == '}' && n < args.size()) {
            out.append(row, from, i - from);
            out += *(args.begin() + n);
            from = j + 1;
            i = j;
        }
    }
    out.append(row, from);
    return out;
}
