/*
 * Checks text lookup with numbered patterns against an in-memory table. Each test stores phrases
 * under keys and compares what GetTranslation returns, whether the parameters are numbers, amounts
 * or strings.
 */
#include "core/utils/translation.h"

#include <gtest/gtest.h>

#include <map>

#include "core/big_amount.h"
#include "core/constants/string_keys.h"

namespace {

class FakeTexts : public Localization {
public:
    std::map<std::string, std::string, std::less<>> terms;
    // A null pointer reports a missing key. Otherwise the pointer refers into the map itself, so
    // it holds only until that entry is erased.
    const std::string* Find(std::string_view key) const override {
        auto found = terms.find(key);
        return found == terms.end() ? nullptr : &found->second;
    }
};

}  // namespace

TEST(Translation, ReplacesNumberedPatternsInOrder) {
    FakeTexts texts;
    texts.terms["Done"] = "{0} of {1}, {0} again, {2} stays";
    EXPECT_EQ(GetTranslation(texts, "Done", 3, 5), "3 of 5, 3 again, {2} stays");
    texts.terms["Price"] = "Pay {0}";
    EXPECT_EQ(GetTranslation(texts, "Price", BigAmount(1500)), "Pay 1.50K");
    EXPECT_EQ(GetTranslation(texts, "Price", "{0}"), "Pay {0}");  // a parameter holding its own pattern
}

TEST(Translation, AMissingKeySaysSoAndReplacesNothing) {
    FakeTexts texts;
    // The parameter 1 is simply dropped here, as the message has no pattern to take it.
    EXPECT_EQ(GetTranslation(texts, "Nope", 1), "Not found key: Nope");
    texts.terms["FreeX3"] = "Free x3";
    EXPECT_EQ(GetTranslation(texts, StringKeys::FreeX3), "Free x3");
    EXPECT_EQ(GetTranslation(texts, StringKeys::Claim), "Not found key: Claim");
}
