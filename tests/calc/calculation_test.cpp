// The "Calculate" action on a real "Form_1": what the five boxes show after it, what the
// calculation state holds, and which boxes it reads.
//
// Expected values were computed apart from this code, by a separate program with 80-bit
// extended arithmetic, each step stored as a double, and checked by hand where they are round.

#include "app/calculator.h"
#include "app/names.h"
#include "app/state.h"
#include "gui_test.h"
#include "numeric_checks.h"
#include "state_check.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <optional>

using qv::app::CalculationState;
namespace name = qv::app::name;
using qv::num::Number;

namespace {

// Names of the boxes read since init last emptied the list, in the order of the calls.
QStringList& boxReads() {
    static QStringList reads;
    return reads;
}

} // namespace

// The linker routes the calculator's calls of GETPROPERTY through here (see CMakeLists.txt).
extern "C" Number __real__ZN2qv2tk11GETPROPERTYERK7QStringS3_S3_(const QString& window,
                                                                 const QString& control,
                                                                 const QString& property);
// The linker sends calls of the mangled name here, and the __real_ name reaches the toolkit's own
// function. extern "C" keeps the compiler from mangling these names a second time. A change to
// GETPROPERTY's namespace or parameters changes the mangled name, and both declarations then have
// to follow.
extern "C" Number __wrap__ZN2qv2tk11GETPROPERTYERK7QStringS3_S3_(const QString& window,
                                                                 const QString& control,
                                                                 const QString& property) {
    boxReads().push_back(control.toUpper());
    return __real__ZN2qv2tk11GETPROPERTYERK7QStringS3_S3_(window, control, property);
}

namespace {

// Reads as plus infinity: far beyond the largest double.
const QString HUGE_ELEVATION(400, u'9');

const QStringList BOXES = {name::V1, name::V2, name::V3, name::V4, name::V5};

// Null when no top-level window holds a line edit of that name. The callers use the result
// directly, so QV_FIELDS has to have run first.
QLineEdit* box(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = top->findChild<QLineEdit*>(name)) {
            return found;
        }
    }
    return nullptr;
}

void setBoxes(const QStringList& texts) {
    for (qsizetype i = 0; i < BOXES.size(); ++i) {
        box(BOXES[i])->setText(texts[i]);
    }
}

QStringList boxTexts() {
    QStringList texts;
    for (const QString& name : BOXES) {
        texts << box(name)->text();
    }
    return texts;
}

// Calls QV_GOOD directly, so no button is needed. The results start out empty, which keeps one
// calculation's texts out of the next.
void calculate(const QString& elevation, const QString& pressure) {
    setBoxes({elevation, pressure, "", "", ""});
    qv::app::QV_GOOD();
}

using qv::testsupport::firstNonZeroField;

const CalculationState& state() {
    return *qv::app::calculationState();
}

// Exact, and readable in a failure message; every not-a-number counts as the same.
QString exact(double value) {
    // QCOMPARE allows a small tolerance between doubles, whereas 17 significant digits tell any
    // two different ones apart. The fixed text for nan is needed because a nan never equals
    // itself.
    return std::isnan(value) ? QStringLiteral("nan") : QString::asprintf("%.17g", value);
}

} // namespace

class CalculationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void boxes_data();
    void boxes();

    void varZeroesEveryFieldInPlace();
    void badInputZeroesTheSameRecord();
    void goodInputFillsTheState();
    void notFiniteIntermediates_data();
    void notFiniteIntermediates();

    void readsEveryOperandFresh_data();
    void readsEveryOperandFresh();

private:
    QTemporaryDir workDir_;
    std::optional<qv::tk::Session> session_;
};

void CalculationTest::initTestCase() {
    // An error log would land in the current directory; it must stay empty of one.
    QVERIFY(workDir_.isValid());
    QVERIFY(QDir::setCurrent(workDir_.path()));
    session_.emplace();
    qv::tk::DEFINEWINDOW({.name = QString::fromLatin1(name::FORM_1), .main = true});
    qv::tk::ENDWINDOW();
    qv::app::QV_FIELDS();
    qv::app::QV_VAR();
    qv::app::QV_SET();
    QVERIFY(qv::app::calculationState() != nullptr);
    QCOMPARE(firstNonZeroField(state()), QString());
}

void CalculationTest::init() {
    qv::testsupport::recorded().clear();
    boxReads().clear();
}

// Bad input is never an error: no dialog, no exit, no log.
void CalculationTest::cleanup() {
    // Qt Test runs cleanup after each data row, so every input in the tables is held to these
    // checks.
    QCOMPARE(qv::testsupport::recorded().errorBoxes, QStringList());
    QVERIFY(qv::testsupport::recorded().exitCodes.empty());
    QVERIFY(!QFile::exists(QStringLiteral("ErrorLog.Htm")));
}

namespace {

// presses comes last only to have a default; the values have to be streamed in the order of the
// columns, which is before, presses, after.
void row(const char* name, const QStringList& before, const QStringList& after, int presses = 1) {
    QTest::newRow(name) << before << presses << after;
}

} // namespace

// A box keeps its text when the value written equals what it already reads. So an empty V4 stays
// empty for a correction of 0, and the expected texts depend on the start texts as well as on the
// numbers.
void CalculationTest::boxes_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("after");

    // Standard conditions: the linear forms, whose correction 0 leaves "V4" as it was cleared.
    row("empty boxes -> 212.00 / 29.921", {"", "", "", "", ""},
        {"", "29.921", "212.00", "", "212.00"});
    // The second press finds 29.921 already in V2, so no default is put in, and the result has to
    // be the same.
    row("empty boxes, twice -> 212.00 / 29.921", {"", "", "", "", ""},
        {"", "29.921", "212.00", "", "212.00"}, 2);
    row("0 / 29.921 -> 212.00", {"0", "29.921", "", "", ""},
        {"0", "29.921", "212.00", "", "212.00"});
    row("0 / 29.9210 -> 212.00", {"0", "29.9210", "", "", ""},
        {"0", "29.9210", "212.00", "", "212.00"});
    row("-0 / 29.921 -> 212.00, -0 kept", {"-0", "29.921", "", "", ""},
        {"-0", "29.921", "212.00", "", "212.00"});
    // Clearing turns 0.96 into 0, and the correction of 0 written afterwards changes nothing.
    row("0 / 29.921 after a correction -> V4 0", {"0", "29.921", "210.19", "0.96", "211.15"},
        {"0", "29.921", "212.00", "0", "212.00"});
    // Anything else: the means.
    row("0 / 29.92 -> 212.00 / 212.01", {"0", "29.92", "", "", ""},
        {"0", "29.92", "212.00", "", "212.01"});
    // The linear form gives 212 - 5280 * 0.00184 = 202.2848 and the logarithmic one about 202.45,
    // with a mean of 202.37. The correction is about 0.004 and rounds to 0, so V4 stays empty.
    row("5280 / 29.921 -> 202.37", {"5280", "29.921", "", "", ""},
        {"5280", "29.921", "202.37", "", "202.37"});
    row("correction rounding to 0 into 0 -> 0", {"5280", "29.921", "", "0", ""},
        {"5280", "29.921", "202.37", "0", "202.37"});
    row("1000 / 30.5 -> 210.19 / 0.96 / 211.15", {"1000", "30.5", "", "", ""},
        {"1000", "30.5", "210.19", "0.96", "211.15"});
    row("1000 / 30.5, twice -> 210.19 / 0.96 / 211.15", {"1000", "30.5", "", "", ""},
        {"1000", "30.5", "210.19", "0.96", "211.15"}, 2);
    row("10000 / 27 -> 193.60 / -4.96 / 188.64", {"10000", "27", "", "", ""},
        {"10000", "27", "193.60", "-4.96", "188.64"});
    row("0 / 27. -> 212.00 / -4.96 / 207.04", {"0", "27.", "", "", ""},
        {"0", "27.", "212.00", "-4.96", "207.04"});
    // Each result is rounded on its own. About 212.004 and 3.391 add up to 215.396, shown as
    // 215.40, although the two rounded boxes would add up to 215.39.
    row("0 / 32 -> 212.00 / 3.39 / 215.40", {"0", "32", "", "", ""},
        {"0", "32", "212.00", "3.39", "215.40"});
    row("0 / 32.0 -> 212.00 / 3.39 / 215.40", {"0", "32.0", "", "", ""},
        {"0", "32.0", "212.00", "3.39", "215.40"});
    row("0 / 29.9 -> -0.03", {"0", "29.9", "", "", ""}, {"0", "29.9", "212.00", "-0.03", "211.97"});
    // Reading stops at the comma. At 5 feet the mean is about 211.995, which still rounds to
    // 212.00.
    row("5,280 reads 5 -> 212.00", {"5,280", "29.921", "", "", ""},
        {"5,280", "29.921", "212.00", "", "212.00"});

    // A pressure box that reads 0 takes the standard pressure.
    row("pressure 0 -> 29.921", {"", "0", "", "", ""}, {"", "29.921", "212.00", "", "212.00"});
    row("pressure . -> 29.921", {"", ".", "", "", ""}, {"", "29.921", "212.00", "", "212.00"});
    row("pressure - -> 29.921", {"", "-", "", "", ""}, {"", "29.921", "212.00", "", "212.00"});
    row("pressure 0,5 -> 29.921", {"", "0,5", "", "", ""}, {"", "29.921", "212.00", "", "212.00"});

    // Rejected: inputs and results to 0, where a box does not read 0 already.
    row("pressure -5 -> rejected", {"", "-5", "", "", ""}, {"", "0", "", "", ""});
    // Just below the lower bound, as the next row is just above the upper one; the rows with 27
    // and 32 show that the bounds themselves are accepted.
    row("26.999 -> rejected", {"1000", "26.999", "", "", ""}, {"0", "0", "", "", ""});
    row("32.001 after results -> 0, V1 empty", {"", "32.001", "210.19", "0.96", "211.15"},
        {"", "0", "0", "0", "0"});
    // 0,5 reads as 0, so the reset writes an equal value and leaves the text alone, while 26 does
    // become 0.
    row("elevation 0,5, pressure 26 -> V1 kept", {"0,5", "26", "", "", ""},
        {"0,5", "0", "", "", ""});
    row("-100 -> rejected", {"-100", "29.921", "", "", ""}, {"0", "0", "", "", ""});
    // The default goes in before the check: V2 becomes 29.921, then the negative elevation is
    // rejected and the reset takes V2 to 0.
    row("-100, empty pressure -> default replaced by 0", {"-100", "", "", "", ""},
        {"0", "0", "", "", ""});
    row("bad input after results -> all 0", {"-5", "29.921", "212.00", "-0.50", "211.50"},
        {"0", "0", "0", "0", "0"});
    // The first press leaves 0 in all five boxes. The second reads a pressure of 0, puts in 29.921
    // and calculates for elevation 0.
    row("calculate again after bad input -> 212.00 / 29.921",
        {"-5", "29.921", "212.00", "-0.50", "211.50"}, {"0", "29.921", "212.00", "0", "212.00"}, 2);

    // Where 1 - 6.8753e-06 * elevation reaches 0: 145448.19862406005 is the only double at
    // which it is exactly 0, and the text below is the nearest that still reads as less.
    row("145448.19862406004 (A = 0) -> V3, V5 empty", {"145448.19862406004", "30.5", "", "", ""},
        {"145448.19862406004", "30.5", "", "0.96", ""});
    // A is still just above 0 here, so its logarithm is far below zero but finite, and the boxes
    // get numbers.
    row("145448.19862406003 -> -4667.93 / -4666.97", {"145448.19862406003", "30.5", "", "", ""},
        {"145448.19862406003", "30.5", "-4667.93", "0.96", "-4666.97"});
    // A negative A has no real power with the exponent 5.2559, so the elevation results are not
    // finite. The correction depends on the pressure alone and is still shown.
    row("145449 (A < 0) -> V3, V5 empty", {"145449", "30.5", "", "", ""},
        {"145449", "30.5", "", "0.96", ""});
    row("145449, twice -> V3, V5 still empty", {"145449", "30.5", "", "", ""},
        {"145449", "30.5", "", "0.96", ""}, 2);
    // Infinity is at least 0, so this elevation passes the input check and goes through the
    // formulas.
    row("400 digits (infinity) -> V3, V5 empty", {HUGE_ELEVATION, "30.5", "", "", ""},
        {HUGE_ELEVATION, "30.5", "", "0.96", ""});
}

void CalculationTest::boxes() {
    QFETCH(QStringList, before);
    QFETCH(int, presses);
    QFETCH(QStringList, after);

    setBoxes(before);
    QCOMPARE(boxTexts(), before); // the start texts survive the typing filter
    // Nothing is reset between presses, so the second one works on what the first has left in the
    // boxes.
    for (int i = 0; i < presses; ++i) {
        qv::app::QV_GOOD();
    }
    QCOMPARE(boxTexts(), after);
}

void CalculationTest::varZeroesEveryFieldInPlace() {
    calculate("1000", "30.5");
    const CalculationState* record = qv::app::calculationState();
    qv::app::QV_VAR();
    QCOMPARE(qv::app::calculationState(), record);
    QCOMPARE(firstNonZeroField(state()), QString());
}

void CalculationTest::badInputZeroesTheSameRecord() {
    calculate("1000", "30.5");
    const CalculationState* record = qv::app::calculationState();
    QCOMPARE(firstNonZeroField(state()), QStringLiteral("ELEV"));
    calculate("-1", "30.5");
    QCOMPARE(qv::app::calculationState(), record);
    QCOMPARE(firstNonZeroField(state()), QString());
}

void CalculationTest::goodInputFillsTheState() {
    calculate("1000", "30.5");
    const CalculationState& s = state();
    QVERIFY(s.ELEV.isWhole());
    QCOMPARE(s.ELEV.wholeValue(), 1000);
    QCOMPARE(exact(s.PRES.toDouble()), exact(30.5));
    QCOMPARE(exact(s.A.toDouble()), exact(0.99312469999999997));
    QCOMPARE(exact(s.B.toDouble()), exact(5.2559));
    QCOMPARE(exact(s.D.toDouble()), exact(29.921));
    // 212 - 1000 * 0.00184 = 210.16, and below it 1.67 * (30.5 - 29.921) = 0.96693; the last
    // digits there come from the double arithmetic and are part of the expected value.
    QCOMPARE(exact(s.ETEMP2.toDouble()), exact(210.16));
    QCOMPARE(exact(s.PTEMP2.toDouble()), exact(0.96693000000000096));
}

// The boxes show only "empty" for these; the state tells which special value arose.
void CalculationTest::notFiniteIntermediates_data() {
    QTest::addColumn<QString>("elevation");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("etemp3");
    QTest::addColumn<double>("ctemp3");
    using qv::testsupport::inf;
    using qv::testsupport::nan;

    QTest::newRow("A = 0 -> C = 0, G = -inf")
        << "145448.19862406004" << 0.0 << 0.0 << -inf << -inf << -inf;
    QTest::newRow("A < 0 -> C = nan, G = -inf")
        << "145449" << -5.5097000000170482e-06 << nan << -inf << -inf << -inf;
    QTest::newRow("infinite elevation -> G = inf, means nan")
        << HUGE_ELEVATION << -inf << inf << inf << nan << nan;
}

void CalculationTest::notFiniteIntermediates() {
    QFETCH(QString, elevation);
    QFETCH(double, a);
    QFETCH(double, c);
    QFETCH(double, g);
    QFETCH(double, etemp3);
    QFETCH(double, ctemp3);

    calculate(elevation, "30.5");
    const CalculationState& s = state();
    QCOMPARE(exact(s.A.toDouble()), exact(a));
    QCOMPARE(exact(s.C.toDouble()), exact(c));
    QCOMPARE(exact(s.G.toDouble()), exact(g));
    QCOMPARE(exact(s.ETEMP3.toDouble()), exact(etemp3));
    QCOMPARE(exact(s.CTEMP3.toDouble()), exact(ctemp3));
}

void CalculationTest::readsEveryOperandFresh_data() {
    QTest::addColumn<QString>("elevation");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QStringList>("reads");

    const QStringList accepted = {name::V2, name::V1, name::V2, name::V2, name::V1, name::V2};
    QTest::newRow("accepted -> V2 four times, V1 twice") << "1000"
                                                         << "30.5" << accepted;
    QTest::newRow("default pressure, accepted -> the same") << ""
                                                            << "" << accepted;
    QTest::newRow("negative elevation -> V2, V1") << "-1"
                                                  << "30.5" << QStringList{name::V2, name::V1};
    QTest::newRow("pressure below 27 -> V2, V1, V2")
        << "1000"
        << "26" << QStringList{name::V2, name::V1, name::V2};
    QTest::newRow("pressure above 32 -> V2, V1, V2, V2")
        << "1000"
        << "33" << QStringList{name::V2, name::V1, name::V2, name::V2};
}

void CalculationTest::readsEveryOperandFresh() {
    QFETCH(QString, elevation);
    QFETCH(QString, pressure);
    QFETCH(QStringList, reads);

    calculate(elevation, pressure);
    // setBoxes goes straight to the widgets and init has emptied the list, so it holds only the
    // reads of this one calculation.
    QCOMPARE(boxReads(), reads);
}

QV_GUI_TEST_MAIN(CalculationTest)

#include "calculation_test.moc"
