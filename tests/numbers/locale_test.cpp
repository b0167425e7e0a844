// The texts of numbers and the read rule under locales that write a decimal comma. The
// application object sets the C library's locale from the environment at start, so a German or
// French desktop must see exactly what the C locale shows.

#include "number_check.h"
#include "numbers/number.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::num {
namespace {

struct LocaleCase {
    const char* name;
    // What the C library writes for a point in that locale: proof that the locale took hold.
    char decimalPoint;
};

void PrintTo(const LocaleCase& locale, std::ostream* os) {
    *os << locale.name;
}

std::string localeFolder() {
    const char* folder = std::getenv("LOCPATH");
    return folder != nullptr ? folder : "(LOCPATH not set)";
}

class UnderLocale : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        const char* name = GetParam().name;
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr)
            << "cannot set the locale " << name << " from " << localeFolder()
            << "; ctest's fixture \"locales\" builds it with localedef (Debian package locales)";
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error& e) {
            FAIL() << "std::locale(\"" << name << "\"): " << e.what();
        }
        ASSERT_EQ(*std::localeconv()->decimal_point, GetParam().decimalPoint);
    }

    void TearDown() override {
        std::locale::global(savedGlobal_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }

private:
    std::string savedC_ = std::setlocale(LC_ALL, nullptr);
    std::locale savedGlobal_;
};

// What a box shows reads back as the number that shows the same text again.
TEST_P(UnderLocale, TextsReadAndShowAsInTheCLocale) {
    const std::vector<std::u16string> texts = {
        u"212",   u"1234567", u"9223372036854775807",     u"29.921", u"210.20",
        u"-1.53", u"0.00",    u"100000000000000016384.00"};
    for (const std::u16string& shown : texts) {
        EXPECT_EQ(text(read(shown)), shown);
    }
}

// Were the read rule to follow the locale, a German desktop would take 29,921 for 29.921.
TEST_P(UnderLocale, ThePointIsTheOnlyDecimalMark) {
    EXPECT_TRUE(sameNumber(read(u"29.921"), Number::real(29.921, 3)));
    EXPECT_TRUE(sameNumber(read(u"29,921"), Number::whole(29)));
}

std::string languageOf(const ::testing::TestParamInfo<LocaleCase>& locale) {
    const std::string name = locale.param.name;
    return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale,
                         ::testing::Values(LocaleCase{"C", '.'}, LocaleCase{"de_DE.UTF-8", ','},
                                           LocaleCase{"fr_FR.UTF-8", ','}),
                         languageOf);

} // namespace
} // namespace qv::num
