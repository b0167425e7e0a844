#include "app/calculator.h"
#include "app/formulas.h"
#include "app/names.h"
#include "app/state.h"
#include "toolkit/toolkit.h"

namespace qv::app {

namespace {

const QString FORM = QLatin1String(name::FORM_1);
const QString VALUE = QStringLiteral("value");

// Every read is fresh: the box's text at that moment, nothing cached.
Number readBox(const char* box) {
    return tk::GETPROPERTY(FORM, QString::fromLatin1(box), VALUE);
}

void writeBox(const char* box, const Number& value) {
    tk::SETPROPERTY(FORM, QString::fromLatin1(box), VALUE, value);
}

bool inputAccepted() {
    return num::atLeast(readBox(name::V1), Number::whole(0)) &&
           num::atLeast(readBox(name::V2), Number::whole(27)) &&
           num::atMost(readBox(name::V2), Number::whole(32));
}

bool atStandardConditions(const CalculationState& s) {
    return num::equal(s.ELEV, Number::whole(0)) && num::equal(s.PRES, STANDARD_PRESSURE);
}

void showResults(const Number& elevation, const Number& correction, const Number& corrected) {
    writeBox(name::V3, num::round2(elevation));
    writeBox(name::V4, num::round2(correction));
    writeBox(name::V5, num::round2(corrected));
}

} // namespace

void QV_GOOD() {
    FORM_CLEAR();
    if (num::equal(readBox(name::V2), Number::whole(0))) {
        writeBox(name::V2, STANDARD_PRESSURE);
    }
    if (!inputAccepted()) {
        QV_CLEAR();
        FORM_CLEAR();
        return;
    }
    CalculationState& s = *calculationState();
    s.ELEV = readBox(name::V1);
    s.PRES = readBox(name::V2);
    computeFormulas(s);
    if (atStandardConditions(s)) {
        showResults(s.ETEMP2, s.PTEMP2, s.CTEMP2);
    } else {
        showResults(s.ETEMP3, s.PTEMP3, s.CTEMP3);
    }
}

void FORM_CLEAR() {
    writeBox(name::V3, Number::whole(0));
    writeBox(name::V4, Number::whole(0));
    writeBox(name::V5, Number::whole(0));
}

void QV_CLEAR() {
    QV_VAR();
    writeBox(name::V1, Number::whole(0));
    writeBox(name::V2, Number::whole(0));
}

} // namespace qv::app
