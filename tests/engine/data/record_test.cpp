/*
 * Turns a struct into JSON text and back through its declared fields, and checks that malformed or
 * ill-fitting text gives no value at all, not a partly filled one.
 */
#include <gtest/gtest.h>

#include "engine/data/fields.h"

namespace rebloom {
namespace {

struct Crate {
    std::string label;
    float weight = 0.0f;
    std::vector<int> seals;
    bool isOpen = false;

    // Keyed gives the member another name in the text: isOpen is stored as "open".
    FIELDS(label, weight, seals, Keyed("open", isOpen))
};

TEST(Record, TextKeepsFieldOrderAndReadsBack) {
    const std::string text = R"({"label":"\"я\"\n\u0001","weight":0.1,"seals":[1,-2],"open":true})";
    EXPECT_EQ(ToJsonText(Crate{"\"я\"\n\x01", 0.1f, {1, -2}, true}), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Crate>(text).value()), text);
    // An unknown key is skipped and missing fields keep their defaults, so a record can gain
    // fields without breaking readers.
    EXPECT_EQ(FromJsonText<Crate>(R"({"later":1,"weight":2})").value().weight, 2.0f);
}

TEST(Record, TextThatIsNotTheRecordGivesNothing) {
    // The numbers fail by range or kind: 1e300 overflows a float, 1.5 is no integer, and
    // 4000000000 exceeds a 32-bit int. The long run of brackets must fail without exhausting the
    // stack.
    for (const std::string& text : std::vector<std::string>{
             "", "[]", "7", R"({"weight":)", R"({"weight":"2"})", R"({"weight":1e300})",
             R"({"seals":[1.5]})", R"({"seals":[4000000000]})", std::string(100000, '[')}) {
        EXPECT_FALSE(FromJsonText<Crate>(text)) << text.substr(0, 30);
    }
}

}  // namespace
}  // namespace rebloom
