// The numeric core under generated input that no table lists: texts of any characters and
// length, and numbers of every class. QV_PROPERTY_SEED=<n> replays another or a failed run.

#include "generators.h"
#include "number_properties.h"
#include "numbers/number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace qv::robustness {
namespace {

// The seed is read once, on the first call, so every run in the process starts from the same value
// and a failure prints the one in use.
std::uint64_t seed() {
    static const std::uint64_t s = seedFromEnvironment("QV_PROPERTY_SEED", 5105);
    return s;
}

// Runs a check on `cases` inputs drawn from a fresh engine and stops at the first failure,
// saying how to replay it.
template <typename Check> void forAll(int cases, Check check) {
    // Each call builds its own engine from the seed, so a test draws the same inputs whichever
    // tests ran before it. That is why the replay line can filter down to a single test.
    Engine engine(seed());
    for (int i = 0; i < cases; ++i) {
        const std::string problem = check(engine);
        // The assertion returns from this function, which ends the loop. A replay passes through
        // the earlier cases again, since each draw moves the engine on.
        ASSERT_EQ(problem, "") << "replay: QV_PROPERTY_SEED=" << seed() << " --gtest_filter=*."
                               << ::testing::UnitTest::GetInstance()->current_test_info()->name()
                               << " (case " << i << ")";
    }
}

// Both arguments are evaluated before the call, so both checks run even when the first one fails:
// "" and "x" give "x", "a" and "x" give "a".
std::string firstProblem(std::string a, std::string b) {
    return a.empty() ? b : a;
}

TEST(ReadRule, NeverFailsWhateverTheText) {
    forAll(80000, [](Engine& engine) {
        // Text and blanks are drawn in statements of their own because the order of evaluating
        // call arguments is unspecified. Only one draw is left inside the call, so a seed gives
        // the same inputs with any compiler.
        const std::u16string text = randomText(engine);
        const std::u16string blanks = randomBlanks(engine);
        return checkRead(text, blanks, randomText(engine));
    });
}

TEST(ReadRule, GivesTheValueTheDecimalSpells) {
    forAll(10000, [](Engine& engine) {
        const DecimalText decimal = randomDecimalText(engine);
        const std::u16string blanks = randomBlanks(engine);
        return firstProblem(checkReadAccuracy(decimal),
                            checkRead(decimal.text(), blanks, randomText(engine)));
    });
}

TEST(TypingFilter, ItsResultPassesItAgainWithTheCaretInside) {
    forAll(60000, [](Engine& engine) {
        // About one text in ten is a spelled decimal. It must be complete before the caret is
        // drawn, which needs its length.
        const std::u16string text =
            engine() % 10 == 0 ? randomDecimalText(engine).text() : randomText(engine);
        return checkFilter(text, randomCaret(engine, text.size()));
    });
}

TEST(WrittenText, WhatTheCalculatorWritesPassesTheFilterAndReadsBack) {
    for (const num::Number& n : {num::Number::whole(0), num::Number::real(29.921, 3)}) {
        EXPECT_EQ(checkTextPassesFilter(n), "");
        EXPECT_EQ(checkReadsBack(n), "");
    }
    forAll(60000, [](Engine& engine) {
        const num::Number result = num::round2(num::Number::real(randomDouble(engine), 0));
        const std::string passes = checkTextPassesFilter(result);
        // A result that is not finite is written as asterisks, which hold no value to read back,
        // so only the filter check counts.
        return std::isfinite(result.toDouble()) ? firstProblem(passes, checkReadsBack(result))
                                                : passes;
    });
}

TEST(WrittenText, EveryNumbersTextPassesTheFilter) {
    forAll(40000, [](Engine& engine) {
        const num::Number n = randomNumber(engine);
        const std::string passes = checkTextPassesFilter(n);
        // These numbers have not been through round2, unlike those above, so a real one is checked
        // against the filter only.
        return n.isWhole() ? firstProblem(passes, checkReadsBack(n)) : passes;
    });
}

TEST(Round2, KeepsTheSignMovesLittleAndIsIdempotent) {
    forAll(100000, [](Engine& engine) { return checkRound(randomNumber(engine)); });
}

} // namespace
} // namespace qv::robustness
