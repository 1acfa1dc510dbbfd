// Messages of the files in the language chosen: placeholders take their texts byte for byte, in
// whatever order the translation puts them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "files/message_text.h"

namespace telvor {
namespace {

// A translation that names the file last, as some languages do.
class ReorderingTranslator : public QTranslator {
  public:
    // Matches on context and source together, so this one message is translated and other lookups
    // go through untouched.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) == "Messages" && QByteArray(source) == "Cannot read %1: %2") {
            // %2 comes before %1, so code that filled placeholders by position in the text would
            // swap file and reason.
            return QStringLiteral("Nejde čítať (%2): %1");
        }
        // A null QString tells Qt that this translator has no entry, and the source text is used.
        return {};
    }
    // No translation file is loaded, so the base class would report itself as empty although
    // translate() has an answer.
    bool isEmpty() const override { return false; }
};

struct MessageCase {
    const char* name;
    const char* source;
    // Owned strings, because the test hands out views into them; they also carry bytes that are
    // not valid UTF-8.
    std::vector<std::string> arguments;
    std::string expected;
    friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

class MessageTextTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageTextTest, FillsThePlaceholders) {
    const MessageCase& c = GetParam();
    // The views point into the parameter's own strings, which outlive the test body.
    std::vector<std::string_view> views(c.arguments.begin(), c.arguments.end());
    std::string text;
    // The length of a braced list is fixed in the source, so each argument count needs its own
    // call. The default branch reads views[1] and therefore needs two arguments or more; a third
    // would be dropped.
    switch (views.size()) {
        case 0:
            text = MessageText(c.source);
            break;
        case 1:
            text = MessageText(c.source, {views[0]});
            break;
        default:
            text = MessageText(c.source, {views[0], views[1]});
    }
    EXPECT_EQ(text, c.expected);
}

// These run with no translator installed. In ArgumentWithAPercentSign, filling %1 first and then
// searching the result for %2 would give "Cannot read 50gone.tvr: gone"; the expected text keeps
// "50%2.tvr" whole.
INSTANTIATE_TEST_SUITE_P(
    Untranslated, MessageTextTest,
    ::testing::Values(
        MessageCase{"NoPlaceholder", "no JSON object", {}, "no JSON object"},
        MessageCase{"BytesThatAreNoText",
                    "Cannot create file %1",
                    {"/tmp/a\xff\xfe.bmp"},
                    "Cannot create file /tmp/a\xff\xfe.bmp"},
        // An argument is not read again for placeholders.
        MessageCase{"ArgumentWithAPercentSign",
                    "Cannot read %1: %2",
                    {"50%2.tvr", "gone"},
                    "Cannot read 50%2.tvr: gone"},
        MessageCase{"PlaceholderWithoutArgument", "points[%1] and %2", {"3"}, "points[3] and %2"},
        MessageCase{"PercentSignsThatAreNoPlaceholder", "100% of %", {}, "100% of %"},
        MessageCase{"ZeroIsNoPlaceholder", "%0 and %1", {"x"}, "%0 and x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageText, FollowsTheTranslationsOrderOfPlaceholders) {
    ReorderingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const std::string text = MessageText("Cannot read %1: %2", {"x.tvr", "gone"});
    // Removed before the checks because the last one asks for the same message again and expects
    // the source order.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, "Nejde čítať (gone): x.tvr");
    EXPECT_EQ(MessageText("Cannot read %1: %2", {"x.tvr", "gone"}), "Cannot read x.tvr: gone");
}

}  // namespace
}  // namespace telvor
