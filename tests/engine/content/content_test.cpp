/*
 * Loads JSON templates and checks the objects they produce, the text that a draft writes back, and
 * the error that a bad file gives. Fuel and Lantern are a registered asset and component for the
 * files to name, and ContentLoading adds two files that the tests' own templates build on. Files
 * go into Content first, a template is then loaded by name, and the result is instantiated in a
 * Scene or edited through a TemplateDraft.
 */
#include "engine/content/content.h"

#include <gmock/gmock.h>

#include "engine/content/template_draft.h"
#include "engine/scene/calls.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Fuel : Asset {
    int hours = 1;
    Fuel* fallback = nullptr;

    FIELDS(hours, fallback)

    void Prepare(Problems& problems) override {
        // The problem is recorded against the field, so it comes out under the full path, as in
        // components.Lantern.fuel.hours.
        problems.Require(hours > 0, "hours", "must be positive");
    }
};
REGISTER_ASSET(Fuel);

// Gathers many kinds of field that content can fill: references to objects, components, templates
// and assets, plain values, and calls to run.
class Lantern : public Component {
public:
    Ref<SceneObject> flame;
    std::vector<Ref<Lantern>> neighbours;
    Template<Lantern> spare;
    Fuel* fuel = nullptr;
    Color color;
    Curve flicker;
    Calls onLit;
    // Left out of FIELDS, so it is running state that content neither sets nor stores.
    bool isLit = false;

    FIELDS(flame, neighbours, spare, fuel, color, flicker, onLit)

    void Light() {
        isLit = true;
        Invoke(onLit);
    }
};
REGISTER_COMPONENT(Lantern);
REGISTER_OPERATION(Lantern, Light);

struct ContentLoading : testing::Test {
    ContentLoading() {
        // The two fuels name each other as fallback, so a reference has to resolve before its
        // target is complete. Wax gives no hours and keeps the default of 1.
        content.AddFile("fuels.json", R"({"type": "Fuel", "assets": {
            "oil": {"hours": 8, "fallback": "#wax"}, "wax": {"fallback": "#oil"}}})");
        // The spare names the lantern template itself. Such a reference is allowed, whereas
        // nesting a template within itself is an error.
        content.AddFile("lantern.json", R"({
            "components": {"Lantern": {"flame": "Glass/Flame", "spare": "lantern", "fuel": "fuels#oil",
                                       "flicker": [[0, 1], [2, 3]], "color": "#ff000080"}},
            "children": [{"name": "Glass", "children": [{"name": "Flame", "active": false}]}]})");
    }

    Content content{{}};
};

TEST_F(ContentLoading, CopiesOfNestedTemplatesReferToTheirOwnObjects) {
    // The paths start from different places: "/Second" from the root of street, "../Second" from
    // the lantern's parent, and ".//Flame" from anywhere below the lantern. The last entry makes
    // two lanterns, for four in all.
    content.AddFile("street.json", R"({"children": [
        {"name": "First", "template": "lantern", "components": {"Lantern": {
            "neighbours": ["/Second"], "fuel": {"hours": 3},
            "onLit": [{"target": "../Second", "operation": "Light"}, {"target": ".//Flame", "operation": "Activate"}]}}},
        {"name": "Second", "template": "lantern", "overrides": {"Glass/Flame": {"scale": 2}}},
        {"template": "lantern", "copies": [[1, 0, 0], [2, 0, 0, 90]]}]})");
    const Template<> street = content.LoadTemplate("street");
    ASSERT_THAT(content.Errors(), IsEmpty());

    Scene scene;
    // The offset of 5 adds to each lantern's own place, so the last flame, under a copy at (2, 0,
    // 0), ends up at (2, 0, 5).
    const SceneObject& copy = scene.Instantiate(street, nullptr, {0, 0, 5});
    const std::vector<Lantern*> lanterns = copy.FindAll<Lantern>();
    ASSERT_EQ(lanterns.size(), 4u);
    EXPECT_EQ(lanterns[0]->neighbours.at(0), lanterns[1]);
    EXPECT_EQ(lanterns[0]->fuel->hours, 3);
    // Only Second overrides the scale, and First, made from the same template, must not pick it
    // up.
    EXPECT_EQ(lanterns[0]->flame->LocalScale().x, 1.0f);
    EXPECT_EQ(lanterns[1]->flame->LocalScale().x, 2.0f);
    // Oil falls back to wax and wax to oil, so two steps lead back to the very same asset.
    EXPECT_EQ(lanterns[1]->fuel->fallback->fallback, lanterns[1]->fuel);
    // Time 1 is halfway between the keys at 0 and 2, and 2 is halfway between their values 1 and
    // 3.
    EXPECT_FLOAT_EQ(lanterns[1]->flicker(1.0f), 2.0f);
    EXPECT_EQ(ToHex(lanterns[1]->spare->color), "#ff000080");
    EXPECT_EQ(lanterns[3]->flame->Position(), Vec3(2, 0, 5));

    // Light runs the calls in onLit, which light Second and activate First's own flame. Second has
    // no calls of its own, so the chain stops there.
    lanterns[0]->Light();
    EXPECT_TRUE(lanterns[1]->isLit);
    EXPECT_TRUE(lanterns[0]->flame->IsActive());
    // The template's flame must stay inactive, or later copies would start out lit.
    EXPECT_FALSE(street->Find("First/Glass/Flame")->IsActiveSelf());
}

TEST_F(ContentLoading, ADraftWritesBackOnlyWhatChanged) {
    // Left without its three closing braces, so the same text can be closed in the input and
    // extended with neighbours in the expected output. The short form "linear" must come back as
    // written.
    const std::string lit = R"({"template":"lantern","components":{"Lantern":{"flicker":"linear")";
    const std::string row = R"({"template":"lantern","copies":[[1,0,0],[2,0,0]]})";
    content.AddFile("street.json", R"({"children":[)" + lit + "}}}," + row + "]}");
    const auto draft = TemplateDraft::Open(content, "street");
    ASSERT_TRUE(draft);

    Lantern& first = *draft->Root().FindFirst<Lantern>();
    // The flame belongs to the nested lantern template, so its move is written as an override in
    // street and not as a change to lantern.
    first.flame->SetLocalPosition({0, 1, 0});
    SceneObject& post = draft->Root().CreateChild("Post");
    // The nested copy is given no name and goes by its template's, hence the path
    // "../Post/lantern" in the output.
    first.neighbours = {draft->Nest(content.LoadTemplate("lantern"), post).As<Lantern>()};
    EXPECT_EQ(draft->Write().value().Text(),
              R"({"children":[)" + lit + R"(,"neighbours":["../Post/lantern"]}},)" +
                  R"("overrides":{"Glass/Flame":{"position":[0,1,0]}}},)" + row +
                  R"(,{"name":"Post","children":[{"template":"lantern"}]}]})");

    // Child 1 is the first of the two copies. With it gone the row can't stay a list of copies,
    // and the survivor is written with a plain position.
    draft->Root().Child(1)->Destroy();
    EXPECT_EQ(draft->Write().value()["children"].Items()[1]["position"].Text(), "[2,0,0]");

    // Removing an object that came from the nested template leaves Write with no result, instead
    // of text in which the removal is lost.
    first.flame->Destroy();
    EXPECT_FALSE(draft->Write());
}

struct BadContent : ContentLoading,
                    testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BadContent, GivesOneLineNamingTheFileAndTheField) {
    const auto [text, error] = GetParam();
    content.AddFile("bad.json", text);
    // These two files serve single cases: outer closes a circle with a bad.json that nests it, and
    // plain is a template without a Lantern. Exactly one error is allowed, so a fault must not be
    // reported again by whatever contains it.
    content.AddFile("outer.json", R"({"children": [{"template": "bad"}]})");
    content.AddFile("plain.json", "{}");
    content.LoadTemplate("bad");
    EXPECT_THAT(content.Errors(), ElementsAre(testing::StartsWith(error)));
}

// The argument is a raw string, so its commas don't split it, and the adjacent literals join into
// one text.
#define LANTERN(fields) R"({"components": {"Lantern": {)" fields "}}}"

// The expected prefixes fix how a place is written: a named child appears by name, as in
// children.A, and an unnamed one by index, as in children[0]. In the overflow case column 14 is
// the last digit of 1e999. The list [".", "Gone"] is faulted at index 1 because "." finds the
// lantern itself.
const BadContent::ParamType badContent[] = {
    {"{\n\"name\" 1}", "bad.json: parse error at line 2"},
    {"{\n\n\"scale\": 1e999}", "bad.json: parse error at line 3, column 14: number overflow"},
    {R"({"name": "a", "name": "b"})", "bad.json: the key \"name\" is repeated"},
    {R"({"children": [{"name": "A", "size": 1}]})", "bad.json: children.A.size: unknown field"},
    {R"({"components": {"Torch": {}}})", "bad.json: components.Torch: unknown component"},
    {R"({"template": "lantern", "overrides": {"Wick": {}}})",
     "bad.json: overrides.Wick: no such object"},
    {R"({"template": "outer"})", "outer.json: children[0].template: \"bad\" contains itself"},
    {LANTERN(R"("glow": 1)"), "bad.json: components.Lantern.glow: unknown field"},
    {LANTERN(R"("color": "mauve")"), "bad.json: components.Lantern.color: \"mauve\" is neither"},
    {LANTERN(R"("neighbours": [".", "Gone"])"),
     "bad.json: components.Lantern.neighbours[1]: no object"},
    {LANTERN(R"("spare": "gone")"), "bad.json: components.Lantern.spare: can't read"},
    {LANTERN(R"("spare": "plain")"),
     "bad.json: components.Lantern.spare: the root of \"plain\" lacks"},
    {LANTERN(R"("fuel": "fuels#gas")"), "bad.json: components.Lantern.fuel: \"fuels#gas\" is not"},
    {LANTERN(R"("fuel": {"hours": 0})"),
     "bad.json: components.Lantern.fuel.hours: must be positive"},
    {LANTERN(R"("onLit": [{"target": ".", "operation": "Snuff"}])"),
     "bad.json: components.Lantern.onLit[0].operation:"},
};
INSTANTIATE_TEST_SUITE_P(ContentLoading, BadContent, testing::ValuesIn(badContent));

}  // namespace
}  // namespace rebloom
