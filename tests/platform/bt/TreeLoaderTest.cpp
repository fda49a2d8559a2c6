/*
 * Checks the way from XML text to a working tree. A registry holds task names with their declared
 * parameters; the loader turns elements into nodes and gives each task its parsed attributes; the
 * tree is then ticked or printed. The Record task writes the values it was given to a journal on
 * the blackboard, so parsing is judged by what a task receives. Load errors are compared by their
 * whole text, which names the source, the line where there is one, and the problem.
 */
#include "platform/bt/TreeLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bt/Blackboard.h"
#include "platform/bt/TreeLoadError.h"
#include "platform/core/DataFolder.h"
#include "support/NamedCase.h"

namespace platform::bt {
namespace {

using testsupport::PrintTo;
using Journal = std::vector<std::string>;

// The values differ from the positions in the table below, so a parser that gave back the position
// would be noticed: Green is 5, not 1.
enum class Colour { Red = 0, Green = 5, Blue = 9 };

// The order matters: the error for an unknown name lists the choices as they stand here.
const std::vector<std::pair<std::string, Colour>> kColours = {
    {"Red", Colour::Red}, {"Green", Colour::Green}, {"Blue", Colour::Blue}};

// Looks the name up by value; a value outside the table gives "?", which shows up in the journal
// line.
std::string ColourName(Colour colour) {
    for (const auto& [name, value] : kColours) {
        if (value == colour)
            return name;
    }
    return "?";
}

// Writes its parameters to the "Journal" variable when it runs.
class Record final : public ActionTask {
public:
    // The names and types read here have to match the parameters that MakeRegistry declares for
    // "Record".
    explicit Record(const Parameters& values)
        : _times(values.Int("times")),
          _colour(values.Enum<Colour>("colour")),
          _among(values.EnumList<Colour>("among")),
          _text(values.String("text")) {}

    std::string Description() const override { return "Record " + ColourName(_colour); }

protected:
    void OnExecute(Blackboard& blackboard) override {
        std::string line =
            "times=" + std::to_string(_times) + " colour=" + ColourName(_colour) + " among=";
        // Each entry is closed by ";", so an empty list leaves nothing after "among=".
        for (Colour colour : _among)
            line += ColourName(colour) + ";";
        blackboard.Get<Journal>("Journal").push_back(line + " text=" + _text);
        // Ends the action in the tick that started it. Run ticks the tree once and expects
        // Success, which a still running action would not give.
        EndAction();
    }

private:
    int _times;
    Colour _colour;
    std::vector<Colour> _among;
    std::string _text;
};

class Flag final : public ConditionTask {
public:
    explicit Flag(const Parameters& values) : _value(values.Bool("value")) {}

protected:
    bool OnCheck(Blackboard&) override { return _value; }

private:
    bool _value;
};

// Reads no parameters and is registered with none, so an attribute such as bar="1" on it is an
// error.
class Idle final : public ActionTask {
protected:
    void OnExecute(Blackboard&) override { EndAction(); }
};

TaskRegistry MakeRegistry() {
    TaskRegistry registry;
    // `colour` has no default and must be given in the XML; the other three may be left out.
    registry.Register<Record>("Record",
                              {Parameter::Int("times", 1), Parameter::Enum("colour", kColours),
                               Parameter::EnumList("among", kColours, std::vector<Colour>{}),
                               Parameter::String("text", "hi")});
    // The last argument is the description that the printed tree shows for this task, which has
    // none of its own. Record overrides Description instead.
    registry.Register<Flag>("Flag", {Parameter::Bool("value")}, "Answers its value");
    registry.Register<Idle>("Idle");
    // The kind is spelled out here because the factory returns a plain Task, which does not tell
    // an action from a condition. The text it throws ends up in the load error: size 4 gives "task
    // 'Picky': size is at most 3".
    registry.Register("Picky", TaskKind::Action,
                      [](const Parameters& values) -> std::unique_ptr<Task> {
                          if (values.Int("size") > 3)
                              throw std::invalid_argument("size is at most 3");
                          return std::make_unique<Idle>();
                      },
                      {Parameter::Int("size")});
    return registry;
}

class TreeLoaderTest : public testing::Test {
protected:
    // Loads the text, ticks the tree once and returns the first journal line, or an empty string
    // if no Record ran. The journal is bound, not set, so the lines land in the local variable; it
    // is declared before the blackboard and so outlives it.
    std::string Run(const std::string& xml) {
        auto tree = loader.FromText(xml, "ai/test.xml");
        Journal journal;
        Blackboard blackboard;
        blackboard.Bind("Journal", journal);
        EXPECT_EQ(tree->Tick(blackboard), Status::Success);
        return journal.empty() ? "" : journal.front();
    }

    // Declared before the loader, which is built from it: members are initialised in the order of
    // their declaration.
    TaskRegistry registry = MakeRegistry();
    TreeLoader loader{registry};
};

TEST_F(TreeLoaderTest, AttributesAreReadByTheDeclaredParameters) {
    // Blanks after a comma are dropped, and the list keeps the attribute's order, not the table's.
    EXPECT_EQ(Run(R"(<Tree><Action task="Record" times="-12" colour="Blue"
                        among="Green, Red,Blue" text="a b"/></Tree>)"),
              "times=-12 colour=Blue among=Green;Red;Blue; text=a b");
}

TEST_F(TreeLoaderTest, MissingOptionalParametersTakeTheirDefaults) {
    EXPECT_EQ(Run(R"(<Tree><Action task="Record" colour="Green"/></Tree>)"),
              "times=1 colour=Green among= text=hi");
    // A list of nothing but blanks is an empty list, not one entry without a name. An empty entry
    // between commas is refused, as the BadListEntry row shows.
    EXPECT_EQ(Run(R"(<Tree><Action task="Record" colour="Red" among=" "/></Tree>)"),
              "times=1 colour=Red among= text=hi");
}

TEST_F(TreeLoaderTest, BoolParametersDecideTheTree) {
    // The false flag stops the first sequence before its Record, so the selector moves on to the
    // second. Had the first Record run, its Red line would be the one returned.
    EXPECT_EQ(Run(R"(<Tree><Selector>
                       <Sequence><Condition task="Flag" value="false"/>
                         <Action task="Record" colour="Red"/></Sequence>
                       <Sequence><Condition task="Flag" value="true"/>
                         <Action task="Record" colour="Blue"/></Sequence>
                     </Selector></Tree>)"),
              "times=1 colour=Blue among= text=hi");
}

struct ErrorCase {
    const char* name;
    const char* xml;
    const char* message;
};

// The base already derives from testing::Test, so the parameter comes in through the interface
// class.
class TreeLoaderError : public TreeLoaderTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(TreeLoaderError, NamesFileLineAndProblem) {
    const ErrorCase& row = GetParam();
    try {
        // Reaching the next line means that nothing was thrown. An exception of another type is
        // not caught here and fails the test through the framework.
        loader.FromText(row.xml, "ai/test.xml");
        ADD_FAILURE() << "loaded";
    } catch (const TreeLoadError& error) {
        EXPECT_EQ(std::string(error.what()), row.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loading, TreeLoaderError,
    testing::Values(
        ErrorCase{"UnknownTask", "<Tree>\n<Sequence>\n<Action task=\"Foo\"/>\n</Sequence></Tree>",
                  "ai/test.xml:3: unknown task 'Foo'"},
        ErrorCase{"UnknownParameter", "<Tree>\n\n<Action task=\"Idle\" bar=\"1\"/></Tree>",
                  "ai/test.xml:3: task 'Idle' has no parameter 'bar'"},
        ErrorCase{"MissingParameter", "<Tree>\n<Condition task=\"Flag\"/></Tree>",
                  "ai/test.xml:2: task 'Flag' needs parameter 'value'"},
        ErrorCase{"BadBool", "<Tree>\n<Condition task=\"Flag\" value=\"True\"/></Tree>",
                  "ai/test.xml:2: task 'Flag' parameter 'value': 'True' is not true or false"},
        ErrorCase{"BadInt", "<Tree>\n<Action task=\"Record\" colour=\"Red\" times=\"2x\"/></Tree>",
                  "ai/test.xml:2: task 'Record' parameter 'times': '2x' is not a whole number"},
        ErrorCase{"BadEnum", "<Tree>\n<Action task=\"Record\" colour=\"red\"/></Tree>",
                  "ai/test.xml:2: task 'Record' parameter 'colour': 'red' is not one of Red, "
                  "Green, Blue"},
        ErrorCase{"BadListEntry",
                  "<Tree>\n<Action task=\"Record\" colour=\"Red\" among=\"Red,,Blue\"/></Tree>",
                  "ai/test.xml:2: task 'Record' parameter 'among': '' is not one of Red, Green, "
                  "Blue"},
        ErrorCase{"RefusedByFactory", "<Tree>\n<Action task=\"Picky\" size=\"4\"/></Tree>",
                  "ai/test.xml:2: task 'Picky': size is at most 3"},
        ErrorCase{"MalformedXml", "<Tree>\n<Sequence>\n<Action task=\"Idle\"/>\n</Tree>",
                  "ai/test.xml:2: malformed XML (XML_ERROR_MISMATCHED_ELEMENT)"},
        ErrorCase{"UnquotedAttribute",
                  "<Tree>\n<Sequence>\n<Action task=Idle/>\n</Sequence></Tree>",
                  "ai/test.xml:3: malformed XML (XML_ERROR_PARSING_ATTRIBUTE)"},
        ErrorCase{"EmptyFile", "", "ai/test.xml: malformed XML (XML_ERROR_EMPTY_DOCUMENT)"},
        ErrorCase{"UnknownNode", "<Tree>\n<Sequence>\n<Paralel/>\n</Sequence></Tree>",
                  "ai/test.xml:3: unknown node <Paralel> (nodes are Sequence, Selector, "
                  "Inverter, AlwaysSucceed, Action and Condition)"},
        ErrorCase{"RootIsNotTree", "<Sequence/>",
                  "ai/test.xml:1: the root element is <Sequence>, not <Tree>"},
        ErrorCase{"EmptyTree", "<Tree name=\"t\"/>", "ai/test.xml:1: <Tree> needs a child node"},
        ErrorCase{"EmptyComposite", "<Tree>\n<Selector/></Tree>",
                  "ai/test.xml:2: <Selector> needs a child node"},
        ErrorCase{"DecoratorWithTwoChildren",
                  "<Tree><Inverter>\n<Action task=\"Idle\"/>\n<Action task=\"Idle\"/>"
                  "</Inverter></Tree>",
                  "ai/test.xml:3: <Inverter> takes only one child node"},
        ErrorCase{"TaskWithoutName", "<Tree>\n<Action/></Tree>",
                  "ai/test.xml:2: <Action> needs a task attribute"},
        ErrorCase{"ConditionUsedAsAction", "<Tree>\n<Action task=\"Flag\" value=\"true\"/></Tree>",
                  "ai/test.xml:2: task 'Flag' is a Condition, not an Action"},
        ErrorCase{"LeafWithChildren",
                  "<Tree><Action task=\"Idle\">\n<Action task=\"Idle\"/></Action></Tree>",
                  "ai/test.xml:2: <Action> cannot have child nodes"},
        ErrorCase{"AttributeOnComposite", "<Tree>\n<Sequence task=\"Idle\"/></Tree>",
                  "ai/test.xml:2: <Sequence> has no attribute 'task'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeLoaderTest, PrintedTreeShowsEveryNodeWithItsDescription) {
    // The XML comment inside the selector must neither count as a child nor appear in the print.
    const auto tree = loader.FromText(R"(<Tree name="Lead">
        <Selector>
          <!-- designers may comment -->
          <Sequence>
            <Condition task="Flag" value="true"/>
            <Inverter><Action task="Record" colour="Green"/></Inverter>
          </Sequence>
          <AlwaysSucceed><Action task="Idle"/></AlwaysSucceed>
        </Selector>
      </Tree>)",
                                      "ai/lead.xml");
    // Each level is indented by two more spaces. A task's description follows a colon, and Idle,
    // which has none, is printed without the colon.
    EXPECT_EQ(tree->Print(),
              "Tree Lead\n"
              "  Selector\n"
              "    Sequence\n"
              "      Condition Flag: Answers its value\n"
              "      Inverter\n"
              "        Action Record: Record Green\n"
              "    AlwaysSucceed\n"
              "      Action Idle\n");
}

TEST_F(TreeLoaderTest, FileIsNamedInItsErrorsAndStandsInForAMissingTreeName) {
    const auto folder = DataFolder();
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the loader reads it.
    std::ofstream(folder / "good.xml") << "<Tree><Action task=\"Idle\"/></Tree>";
    std::ofstream(folder / "bad.xml") << "<Tree>\n<Action task=\"Nope\"/></Tree>";

    EXPECT_EQ(loader.FromFile(folder / "good.xml")->name(), (folder / "good.xml").string());
    // Gives the error text, or "loaded" if there was none, so that an unexpected success fails the
    // comparison with a readable value.
    const auto message = [&](const std::filesystem::path& path) {
        try {
            loader.FromFile(path);
        } catch (const TreeLoadError& error) {
            return std::string(error.what());
        }
        return std::string("loaded");
    };
    EXPECT_EQ(message(folder / "bad.xml"),
              (folder / "bad.xml").string() + ":2: unknown task 'Nope'");
    // Nothing was parsed, so the message carries no line number.
    EXPECT_EQ(message(folder / "none.xml"),
              (folder / "none.xml").string() + ": cannot read the file");
}

TEST_F(TreeLoaderTest, MissingAssetIsNamedByItsResourceName) {
    try {
        loader.FromResource("ai/no-such-tree.xml");
        ADD_FAILURE() << "loaded";
    } catch (const TreeLoadError& error) {
        EXPECT_EQ(std::string(error.what()), "ai/no-such-tree.xml: no such file in the assets");
    }
}

TEST(TaskRegistry, NameRegisteredTwiceIsRefused) {
    TaskRegistry registry = MakeRegistry();
    // MakeRegistry has already taken this name.
    EXPECT_THROW(registry.Register<Idle>("Idle"), std::logic_error);
    // The name is new here, so the refusal comes from the two parameters called "a"; their
    // different types do not make them distinct.
    EXPECT_THROW(registry.Register<Idle>("Twice", {Parameter::Int("a"), Parameter::Bool("a")}),
                 std::logic_error);
}

}  // namespace
}  // namespace platform::bt
