/*
 * Inspects the running calculator and puts the first broken rule into words, an empty string
 * meaning that all hold. The process and main window are checked first, then the input boxes, the
 * result boxes and last the two secondary windows. Those are compared as lists of text lines with
 * a list that the caller took at the start, so that list must come from secondaryContents before
 * any event.
 */
#include "monkey_invariants.h"

#include "calculator_widgets.h"
#include "gui_test.h"
#include "numbers/number.h"
#include "numbers/typing_filter.h"
#include "qt_text.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

namespace qv::robustness {

namespace {

QString shownText(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text();
    }
    return {};
}

QString brokenInputBox(const char* name) {
    const QString text = box(name)->text();
    const std::u16string units = toU16(text);
    // Filtered text must be a fixed point of the filter. Only the text is compared, so caret 0
    // serves for every box.
    if (num::typingFilter(units, 0).text != units) {
        return QStringLiteral("%1 holds %2, which the filter would change")
            .arg(QLatin1String(name), quoted(toU16(text)));
    }
    return {};
}

QString brokenResultBox(const char* name) {
    static const QRegularExpression twoDecimals(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    const QString text = box(name)->text();
    // The pattern alone would let "0.00" and "-0.00" through; comparing the value with 0 refuses
    // them, while "12.50" passes.
    const bool nonZeroResult = twoDecimals.match(text).hasMatch() &&
                               !num::equal(num::read(toU16(text)), num::Number::whole(0));
    if (text.isEmpty() || text == QLatin1String("0") || nonZeroResult) {
        return {};
    }
    return QStringLiteral("%1 shows %2").arg(QLatin1String(name), quoted(toU16(text)));
}

QString brokenProcess() {
    if (QMainWindow* form = window(name::FORM_1); form == nullptr || !form->isVisible()) {
        return QStringLiteral("Form_1 is gone");
    }
    const testsupport::Recorded& recorded = testsupport::recorded();
    if (!recorded.exitCodes.empty()) {
        return QStringLiteral("the program tried to end with %1").arg(recorded.exitCodes.front());
    }
    if (!recorded.errorBoxes.isEmpty()) {
        return QStringLiteral("error box: ") + recorded.errorBoxes.join(QLatin1Char('|'));
    }
    if (QFileInfo::exists(QStringLiteral("ErrorLog.Htm"))) {
        return QStringLiteral("an error log was written");
    }
    return {};
}

} // namespace

QStringList secondaryContents() {
    QStringList out;
    for (const char* name : {name::QV_HELP, name::QV_LIC}) {
        QMainWindow* w = window(name);
        out << QStringLiteral("%1: %2").arg(
            QLatin1String(name), w != nullptr ? w->windowTitle() : QStringLiteral("gone"));
        for (QWidget* c : controlsOf(name)) {
            const QRect g = c->geometry();
            // Visibility is asked relative to the window, not the screen, so a control still
            // counts as shown while its window is hidden. Opening or closing the help or licence
            // window therefore changes no line.
            out << QStringLiteral("%1 %2 %3 %4,%5 %6x%7 %8")
                       .arg(QLatin1String(c->metaObject()->className()), c->objectName(),
                            quoted(toU16(shownText(c))))
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height())
                       .arg(c->isVisibleTo(w) ? QStringLiteral("shown") : QStringLiteral("hidden"));
        }
    }
    return out;
}

QString brokenInvariant(const QStringList& secondaryAtStart) {
    QString broken = brokenProcess();
    for (const char* name : {name::V1, name::V2}) {
        // The conditional skips every later check once one has failed, so the first message
        // survives and no box is looked up after the main window is found missing.
        broken = broken.isEmpty() ? brokenInputBox(name) : broken;
    }
    for (const char* name : {name::V3, name::V4, name::V5}) {
        broken = broken.isEmpty() ? brokenResultBox(name) : broken;
    }
    // Compared line by line and in order, so a control added, removed or reordered counts as a
    // change, as does a new text or place.
    if (broken.isEmpty() && secondaryContents() != secondaryAtStart) {
        broken = QStringLiteral("the secondary windows changed: ") +
                 secondaryContents().join(QLatin1String("; "));
    }
    return broken;
}

} // namespace qv::robustness
