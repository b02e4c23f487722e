// The game's own JSON reader and writer held against the JSON library that wrote and read every
// stored text before them: the same texts accepted, the same values read, the same text written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace {
using namespace std::string_literals;
using library_json = nlohmann::json;  // sorted members: a name given twice compares by its value

// The document as the library's value, to compare the two readings whole.
library_json As_library(json::Value v) {
    // Carries the number kinds over one by one, so a whole number and a decimal stay different in
    // the library's value. It calls itself once per level of nesting, so it suits shallow
    // documents only.
    switch (v.kind()) {
        case json::Value::Kind::null: return nullptr;
        case json::Value::Kind::boolean: return v.truth();
        case json::Value::Kind::integer: return v.as_int64();
        case json::Value::Kind::unsigned_integer: return v.as_uint64();
        case json::Value::Kind::decimal: return v.as_double();
        case json::Value::Kind::string: return v.text();
        case json::Value::Kind::array: {
            library_json a = library_json::array();
            for (json::Value e : v) a.push_back(As_library(e));
            return a;
        }
        case json::Value::Kind::object: {
            library_json o = library_json::object();
            // Assigning by name lets a later value replace an earlier one, as the library does:
            // {"a":1,"a":2} ends as {"a":2}.
            for (auto it = v.begin(); it != v.end(); ++it) o[it.key()] = As_library(*it);
            return o;
        }
        case json::Value::Kind::none: break;
    }
    // A value of no kind turns into a discarded one. The library's own reading is known to be good
    // by the time the two are compared, so this shows as a difference.
    return library_json::value_t::discarded;
}

// Reads `text` both ways; an empty result when they agree.
std::string Disagreement(const std::string& text) {
    json::Events any;
    const bool accepted = json::Read(text, any);
    const library_json lib = library_json::parse(text, nullptr, false);
    // The two flags have opposite senses, so equal means disagreement: accepted and discarded are
    // both true when only the game's reader takes the text, both false when only the library does.
    if (accepted == lib.is_discarded()) return accepted ? "accepted, the library refuses" : "refused, the library reads it";
    if (!accepted) return "";
    // The bare reader and the document are separate ways in, so acceptance by one is checked
    // against the other before the values are.
    const auto doc = json::Document::Parse(text);
    if (!doc) return "the document refuses what the reader accepts";
    const library_json mine = As_library(doc->root());
    // The library's comparison holds 1 and 1.0 equal, so this finds different values but not
    // different kinds of number. The dumps below do: "1" against "1.0".
    if (mine != lib) return "read as " + mine.dump() + ", the library reads " + lib.dump();
    // The kind of number counts: the stored game's checks ask for it.
    if (mine.dump() != lib.dump()) return "numbers of another kind: " + mine.dump() + " against " + lib.dump();
    return "";
}

TEST(Json, ReadsWhatTheLibraryReadsAndRefusesWhatItRefuses) {
    // The s suffix keeps a zero byte inside the text: "{}\0junk"s has seven characters, while the
    // plain literal would end after "{}" and test something else. The long integers stand on both
    // sides of the 64-bit limits, and 1.5e308 fits a double where 1e309 does not.
    const std::vector<std::string> texts = {
        "{}", "[]", " { } ", "[ ]", "null", "true", "false", "0", "-0", "1", "-1", "1.0", "1e2", "1E+2", "1e-2",
        "0.5", "-0.0", "01", "1.", ".5", "+1", "-", "1e", "1e+", "--1", "0x10", "1.5e308", "1e309", "-1e309",
        "18446744073709551615", "18446744073709551616", "9223372036854775807", "-9223372036854775808",
        "-9223372036854775809", "123456789012345678901234567890", "[1,]", "[,1]", "{\"a\":1,}", "{,}", "{\"a\"}",
        "{\"a\":}", "{\"a\" 1}", "{1:2}", "{'a':1}", "[1 2]", "[[[[]]]]", "[[[[]]]", "[]]", "{}}", "{} {}", "{}x",
        "{}\0junk"s, "\0"s, "", " ", "[\0]"s, "{\"a\":\0}"s, "\"a\0b\""s, "\xEF\xBB\xBF{}", "\xEF\xBB{}", "\xEF{}", " \xEF\xBB\xBF{}", "tru", "truex",
        "nul", "[true,false,null]", "{\"a\":1,\"a\":2}", "{\"a\":[1],\"b\":{\"a\":{}},\"a\":\"x\"}",
        "\"plain\"", "\"tab\there\"", "\"\\t\\n\\r\\b\\f\\/\\\\\\\"\"", "\"\\x\"", "\"\\u0041\\u00e9\\u20AC\"",
        "\"\\u0000\"", "\"\\ud83d\\ude00\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83d\\u0041\"", "\"\\ud83dx\"",
        "\"\\u12\"", "\"\\u12G4\"", "\"unterminated", "\"\\", "\"é ж € 😀\"", "\"\x7F\"", "\"\xC3\"", "\"\xC3\x28\"",
        "\"\xC0\x80\"", "\"\xC1\xBF\"", "\"\xE0\x80\xAF\"", "\"\xE0\xA0\x80\"", "\"\xED\x9F\xBF\"", "\"\xED\xA0\x80\"",
        "\"\xEF\xBF\xBF\"", "\"\xF0\x8F\xBF\xBF\"", "\"\xF0\x90\x80\x80\"", "\"\xF4\x8F\xBF\xBF\"", "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"", "\"\xFF\"", "\"\x80\"", "\"\xE2\x82\"", "{\"k\xC3\":1}", "[\"a\",\"\\u00e9\",1.25,-7]",
        "{\"seed\":42,\"language\":\"de-CH\",\"launch\":{\"case\":\"M1\",\"case\":5}}", "\r\n\t[1]\r\n",
    };
    // The text is shown as an ASCII-only JSON string with broken bytes replaced. Without the
    // replace handler the dump would throw on the invalid UTF-8 that many of these texts hold.
    for (const std::string& t : texts) EXPECT_EQ(Disagreement(t), "") << "text: " << library_json(t).dump(-1, ' ', true, library_json::error_handler_t::replace);
}

TEST(Json, AgreesWithTheLibraryOnScrambledTexts) {
    // Pieces of JSON and bytes of every kind strung together at random: most texts are broken,
    // each in its own way, and both readers must tell the same.
    const std::vector<std::string> pieces = {
        "{", "}", "[", "]", ",", ":", "\"", "\"a\"", "\"k\":", "1", "-", "0", ".", "e", "5", "true", "null", " ",
        "\\", "\\u", "d83d", "\\ude00", "\xC3", "\xA9", "\xE2\x82\xAC", "\xF0\x9F", "\x01", "\0"s, "\xEF\xBB\xBF", "ж"};
    // A fixed seed gives the same texts on every run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 draw(20270103);
    // Both ends of these ranges are included, hence the size minus one. A text has 1 to 14 pieces.
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), length(1, 14);
    int accepted = 0;
    for (int n = 0; n < 100000; ++n) {
        std::string t;
        for (std::size_t k = length(draw); k > 0; --k) t += pieces[piece(draw)];
        const std::string fault = Disagreement(t);
        // ASSERT stops at the first disagreement instead of reporting up to 100000 of them.
        ASSERT_EQ(fault, "") << "text: " << library_json(t).dump(-1, ' ', true, library_json::error_handler_t::replace);
        json::Events any;
        // Disagreement answers "" both when the two readers accept and when they refuse, so the
        // text is read again to count the accepted ones.
        accepted += json::Read(t, any);
    }
    EXPECT_GT(accepted, 1000) << "enough of the texts are JSON for the values to be compared too";
}

TEST(Json, DeepNestingIsReadWithoutRecursion) {
    // At this depth a reader that called itself per level would risk running out of stack.
    // As_library does call itself, so only acceptance is checked here, not the values. The one
    // bracket too many shows that the levels are still counted.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    json::Events any;
    EXPECT_TRUE(json::Read(deep, any));
    EXPECT_TRUE(json::Document::Parse(deep).has_value());
    EXPECT_FALSE(json::Document::Parse(deep + "]").has_value());
    const std::string objects = [] {
        std::string s;
        for (int i = 0; i < 100000; ++i) s += "{\"a\":";
        return s + "1" + std::string(100000, '}');
    }();
    EXPECT_TRUE(json::Document::Parse(objects).has_value());
}

TEST(Json, NumbersAreWrittenAsTheLibraryWroteThem) {
    std::mt19937 draw(7);
    std::vector<double> values = {0.0, -0.0, 1.0, 1.1, 1.25, 1.51, 0.45, 3.5, 100.0, 1e-5, 1e15, 1e16, 1e17, 123456789.0,
                                  0.1 + 0.2, 5e-324, 1.7976931348623157e308, -2.5, NAN, INFINITY};
    // Every value the game stores comes from a float through its shortest decimal.
    for (int i = 0; i < 200000; ++i) {
        // Widening a float keeps its exact value: 0.1f becomes 0.10000000149011612 as a double.
        // The seven-digit text made below reads back as the double 0.1, so each draw tests a long
        // and a short decimal.
        const float f = std::uniform_real_distribution<float>(0.0f, 101.0f)(draw);
        values.push_back(double(f));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", double(f));
        values.push_back(std::strtod(buf, nullptr));
    }
    for (int i = 0; i < 100000; ++i) {
        // Two 32-bit draws make the 64 bits of a double, which reaches tiny, huge and non-finite
        // values that a range of numbers would seldom give. The bits are copied, since a cast
        // would convert the integer's value.
        std::uint64_t bits = (std::uint64_t(draw()) << 32) | draw();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        values.push_back(d);
    }
    for (double v : values) {
        std::string mine;
        json::Append_decimal(mine, v);
        ASSERT_EQ(mine, library_json(v).dump()) << "bits of " << v;
    }
    json::Writer w;
    w.start_object();
    // The smallest 64-bit integer is written as a difference because 9223372036854775808 by itself
    // does not fit the signed type.
    w.key("i").integer(-9223372036854775807 - 1);
    w.key("u").unsigned_integer(18446744073709551615u);
    w.key("list").integers(std::vector<int>{});
    w.key("flags").booleans(std::vector<bool>{true, false});
    w.key("o").start_object();
    w.end_object();
    w.key("n").null();
    w.end_object();
    library_json lib = {{"i", -9223372036854775807 - 1}, {"u", 18446744073709551615u}, {"list", library_json::array()},
                        {"flags", {true, false}}, {"o", library_json::object()}, {"n", nullptr}};
    // The writer keeps the order of the calls, while the library sorts members and would start
    // with "flags". So the text is compared with a literal, and the library is asked only about
    // the values.
    EXPECT_EQ(w.text(), R"({"i":-9223372036854775808,"u":18446744073709551615,"list":[],"flags":[true,false],"o":{},"n":null})");
    EXPECT_EQ(library_json::parse(w.text()), lib);
}

TEST(Json, TextsAreEscapedAsTheLibraryEscapedThem) {
    // The explicit length of 6 keeps the zero byte and the two letters after it. Without it the
    // string would end at "nul".
    std::vector<std::string> texts = {"", "plain", "quote \" and \\ slash /", "\b\f\n\r\t\x01\x1F\x7F", std::string("nul\0in", 6),
                                      "é ж € 😀", "\xC3", "\xC3\x28", "\xE2\x82", "\xE2\x82\xAC\xE2", "\xF0\x9F\x98",
                                      "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80", "\xFF\xFE", "a\x80z"};
    // Random bytes, broken UTF-8 above all.
    std::mt19937 draw(11);
    const std::string bytes = "a\"\\\x01\x7F\x80\xBF\xC2\xC3\xDF\xE0\xE2\xED\xEF\xF0\xF4\xF5\xFF\xA0\x9F\x90\x8F";
    for (int n = 0; n < 50000; ++n) {
        std::string t;
        // The count is 0 to 7 bytes, so empty texts come up as well.
        for (int k = int(draw() % 8); k > 0; --k) t += bytes[draw() % bytes.size()];
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        json::Writer w;
        w.string(t);
        // The library writes U+FFFD for broken bytes, and the writer must put in just as many.
        // Well-formed characters beyond ASCII stay as they are. The message below escapes them, to
        // be readable on any terminal.
        ASSERT_EQ(w.text(), library_json(t).dump(-1, ' ', false, library_json::error_handler_t::replace))
            << library_json(t).dump(-1, ' ', true, library_json::error_handler_t::replace);
    }
}
}  // namespace
