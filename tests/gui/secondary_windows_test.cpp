// The help and licence windows: built hidden with all their lines, shown and hidden by name,
// closed without ending the program, remembering their focus, and their links' look.

#include "calculator_fixture.h"
#include "gui_test.h"
#include "toolkit/toolkit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>

using namespace qv::guitest;

namespace {

// Goes by window name through the toolkit's DOMETHOD instead of calling show() or hide() on the
// widget, so the tests take the named-method path. The method text must be Latin-1.
void doMethod(const QString& window, const char* method) {
    qv::tk::DOMETHOD(window, QString::fromLatin1(method));
}

// Activation is up to the window system and may come late, hence the wait. A failed QVERIFY in
// here marks the test as failed but returns only from this helper, so the calling test runs on.
void activate(QWidget* w) {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Keeps the order of the list, so comparing two results also compares the order of the controls.
QStringList names(const QList<QWidget*>& widgets) {
    QStringList out;
    for (QWidget* w : widgets) {
        out << w->objectName();
    }
    return out;
}

// Both ends are included: numbered("H", 0, 10) gives eleven names, H0 to H10. A first above last
// gives an empty list.
QStringList numbered(const char* prefix, int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) {
        out << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    }
    return out;
}

// What a click that does nothing must leave as it was.
struct Snapshot {
    // Object names of the visible top-level windows, so a window that opens or disappears changes
    // the list.
    QStringList visible;
    // Compared by address, as is focus: another window or widget counts as a change even if it
    // looks the same.
    QWidget* active = nullptr;
    QWidget* focus = nullptr;
    QStringList texts;
    // Compares member by member, so a field added here takes part in the check without further
    // code.
    bool operator==(const Snapshot&) const = default;
};

// Windows, active window and focus are taken for the whole application, but texts only for the
// labels of the named window. Buttons and edit boxes in that window add nothing to texts.
Snapshot snapshot(const char* windowName) {
    Snapshot s;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            s.visible << w->objectName();
        }
    }
    s.active = QApplication::activeWindow();
    s.focus = QApplication::focusWidget();
    for (QWidget* w : controlsOf(windowName)) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            s.texts << l->text();
        }
    }
    return s;
}

// QString forms of the names, because the data tables have QString columns and doMethod() takes a
// QString.
const QString HELP = QString::fromLatin1(name::QV_HELP);
const QString LICENCE = QString::fromLatin1(name::QV_LIC);

} // namespace

// Qt Test calls each slot ending in _data first and then runs the slot of the same name once per
// row. Several tests take for granted that they start with the help and licence windows hidden and
// with V1 focused in Form_1.
class SecondaryWindowsTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    void firstShowing_data();
    void firstShowing();
    void comesBackAsItWasHidden_data();
    void comesBackAsItWasHidden();
    void showOfAVisibleWindowChangesNothing_data();
    void showOfAVisibleWindowChangesNothing();
    void hideOfAHiddenWindowChangesNothing();
    void showHandlesWhatIsQueuedBeforeReturning();
    void closeButtonHidesOnlyItsOwnWindow_data();
    void closeButtonHidesOnlyItsOwnWindow();
    void closeRequestHidesWithoutEnding_data();
    void closeRequestHidesWithoutEnding();
    void closeRequestOnMainWindowEndsTheProgram();
    void focusIsRememberedPerWindow_data();
    void focusIsRememberedPerWindow();
    void controlsLandOnTheWindowBeingDefined_data();
    void controlsLandOnTheWindowBeingDefined();
    void helpLines_data();
    void helpLines();
    void licenceLines_data();
    void licenceLines();
    void licenceNoticeIsTheGplNotice();
    void linesFitTheirWidth_data();
    void linesFitTheirWidth();
    void linksLookLikeLinks();
    void clickOnAPlainLineDoesNothing_data();
    void clickOnAPlainLineDoesNothing();
};

void SecondaryWindowsTest::firstShowing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // The outer rectangle with title bar and borders, since the test compares it with
    // frameGeometry() and not with geometry().
    QTest::addColumn<QRect>("frame");
    QTest::newRow("help") << HELP << "Help" << QRect(50, 50, 524, 305);
    QTest::newRow("licence") << LICENCE << "License" << QRect(50, 50, 524, 417);
}

// The hidden check has to come before Show, as it is what proves that the window is built without
// being shown. Position and size are read only once the window is active, when the window system
// has had time to place it.
void SecondaryWindowsTest::firstShowing() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QRect, frame);
    QMainWindow* w = window(qPrintable(name));
    QVERIFY(!w->isVisible());
    doMethod(name, "Show");
    QVERIFY(w->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->frameGeometry(), frame);
    QCOMPARE(w->windowState(), Qt::WindowNoState);
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // A window of fixed size has equal minimum and maximum sizes, so a difference means that the
    // user can resize it.
    QVERIFY(w->minimumSize() != w->maximumSize());
    // Without a parent the window stands on its own and is not kept above the main window.
    QVERIFY(w->parentWidget() == nullptr);
    QVERIFY(w->menuWidget() == nullptr);
    QVERIFY(!w->isModal());
}

// Each row carries the change to make as a function, the state it must lead to, and whether
// geometry() is expected to differ from that of the first showing.
void SecondaryWindowsTest::comesBackAsItWasHidden_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::function<void(QWidget*)>>("change");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<bool>("moves");
    // Spelled out as std::function because the type streamed into a row must be exactly the type
    // of its column; a bare lambda has a type of its own.
    const std::function<void(QWidget*)> moveAndResize = [](QWidget* w) {
        w->move(230, 140);
        w->resize(610, 380);
    };
    const std::function<void(QWidget*)> maximize = [](QWidget* w) { w->showMaximized(); };
    const std::function<void(QWidget*)> minimize = [](QWidget* w) { w->showMinimized(); };
    for (const QString& name : {HELP, LICENCE}) {
        QTest::addRow("%s moved and resized", qPrintable(name))
            << name << moveAndResize << Qt::WindowNoState << true;
        QTest::addRow("%s maximized", qPrintable(name))
            << name << maximize << Qt::WindowMaximized << true;
        // Minimizing leaves geometry() as it was, so this row expects no move while the other two
        // do.
        QTest::addRow("%s minimized", qPrintable(name))
            << name << minimize << Qt::WindowMinimized << false;
    }
}

// Makes the change, hides and shows the window again, then expects the same state and geometry as
// just before the hiding.
void SecondaryWindowsTest::comesBackAsItWasHidden() {
    QFETCH(QString, name);
    QFETCH(std::function<void(QWidget*)>, change);
    QFETCH(Qt::WindowState, state);
    QFETCH(bool, moves);
    QMainWindow* w = window(qPrintable(name));
    doMethod(name, "Show");
    const QRect first = w->geometry();
    change(w);
    // The window system applies moves and state changes later, so both checks retry until they
    // hold or time out.
    QTRY_COMPARE(w->windowState(), state);
    QTRY_COMPARE(w->geometry() != first, moves);
    // Read only after state and geometry have settled; an earlier reading could catch the window
    // halfway and make the last comparison fail.
    const QRect geometry = w->geometry();

    doMethod(name, "Hide");
    QVERIFY(!w->isVisible());
    doMethod(name, "Show");
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowState(), state);
    QCOMPARE(w->geometry(), geometry);
}

void SecondaryWindowsTest::showOfAVisibleWindowChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("help") << HELP;
    QTest::newRow("licence") << LICENCE;
}

// The window is moved away from its first place and the main window is brought to the front, so a
// second Show that placed, raised or activated the window again would be noticed.
void SecondaryWindowsTest::showOfAVisibleWindowChangesNothing() {
    QFETCH(QString, name);
    QMainWindow* w = window(qPrintable(name));
    doMethod(name, "Show");
    w->move(120, 90);
    // Without this the shown window could still be the active one, and the checks at the end could
    // not tell whether Show had activated it.
    activate(window(name::FORM_1));
    const QRect geometry = w->frameGeometry();

    // Written with blanks and capitals on purpose: this spelling too must leave place and
    // activation alone.
    doMethod(name, "  SHOW ");
    QVERIFY(w->isVisible());
    QCOMPARE(w->frameGeometry(), geometry);
    QVERIFY(!w->isActiveWindow());
    QCOMPARE(QApplication::activeWindow(), window(name::FORM_1));
}

// Runs straight from the starting state, where help has never been shown. Hide must not take the
// activation from Form_1 or the focus from V1.
void SecondaryWindowsTest::hideOfAHiddenWindowChangesNothing() {
    doMethod(HELP, "Hide");
    QVERIFY(!window(name::QV_HELP)->isVisible());
    QCOMPARE(QApplication::activeWindow(), window(name::FORM_1));
    QCOMPARE(QApplication::focusWidget(), box(name::V1));
}

// The key press is only queued at first. V1 can show 7 right after doMethod() only if Show has
// worked through the event queue before it returned, so the comparison must not wait or retry.
void SecondaryWindowsTest::showHandlesWhatIsQueuedBeforeReturning() {
    // The event queue takes ownership of the event and deletes it after delivery, so it has to be
    // created with new.
    QCoreApplication::postEvent(box(name::V1),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
    doMethod(HELP, "Show");
    QCOMPARE(box(name::V1)->text(), QStringLiteral("7"));
}

// The numbers run crosswise: Button_1 belongs to the licence window and Button_2 to the help
// window. Qt Test converts the plain character names to QString when they are streamed into a row.
void SecondaryWindowsTest::closeButtonHidesOnlyItsOwnWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("other");
    QTest::newRow("Button_1 hides qv_lic") << LICENCE << name::BUTTON_1 << HELP;
    QTest::newRow("Button_2 hides qv_help") << HELP << name::BUTTON_2 << LICENCE;
}

// Both windows are shown first, so that a button hiding the wrong window, or both of them, is
// caught.
void SecondaryWindowsTest::closeButtonHidesOnlyItsOwnWindow() {
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(QString, other);
    doMethod(name, "Show");
    doMethod(other, "Show");
    // The leading :: is needed because the fetched variable called button hides the helper
    // function of the same name.
    click(::button(qPrintable(name), qPrintable(button)));
    QVERIFY(!window(qPrintable(name))->isVisible());
    QVERIFY(window(qPrintable(other))->isVisible());
    QVERIFY(window(name::FORM_1)->isVisible());
}

void SecondaryWindowsTest::closeRequestHidesWithoutEnding_data() {
    // The columns and rows go into the table of the test now running, so the other test's function
    // can be borrowed. A row added there is added here too.
    showOfAVisibleWindowChangesNothing_data();
}

// Closing must act like Hide. The names of the controls are noted before the first showing and
// compared after the second, so a control lost, added or reordered on the way is noticed.
void SecondaryWindowsTest::closeRequestHidesWithoutEnding() {
    QFETCH(QString, name);
    QMainWindow* w = window(qPrintable(name));
    const QStringList contents = names(controlsOf(qPrintable(name)));
    doMethod(name, "Show");
    w->close();
    QVERIFY(!w->isVisible());
    // Looking the name up must still give the same object, which shows that closing neither
    // destroyed nor replaced the window.
    QCOMPARE(window(qPrintable(name)), w);
    doMethod(name, "Show");
    QVERIFY(w->isVisible());
    QCOMPARE(names(controlsOf(qPrintable(name))), contents);
}

// Help stays open on purpose: Qt's own rule of quitting when the last window closes would not
// apply yet, so the exit has to come from closing Form_1. The list must hold exactly one code, 0;
// a second exit request would fail the test.
void SecondaryWindowsTest::closeRequestOnMainWindowEndsTheProgram() {
    doMethod(HELP, "Show");
    window(name::FORM_1)->close();
    QCOMPARE(takeExitCodes(), std::vector<int>{0});
}

void SecondaryWindowsTest::focusIsRememberedPerWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("close");
    QTest::newRow("help") << HELP << name::BUTTON_2;
    QTest::newRow("licence") << LICENCE << name::BUTTON_1;
}

// Follows the focus through a whole round: no control focused at first, Tab to the close button, a
// click that hides the window, back to Form_1, and a second showing that must return to the
// button.
void SecondaryWindowsTest::focusIsRememberedPerWindow() {
    QFETCH(QString, name);
    QFETCH(QString, close);
    QMainWindow* w = window(qPrintable(name));
    QPushButton* closeButton = button(qPrintable(name), qPrintable(close));

    doMethod(name, "Show");
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Something must hold the focus, or the Tab press that follows would have no receiver, yet it
    // must not be one of the window's own controls.
    QVERIFY(QApplication::focusWidget() != nullptr);
    QVERIFY2(!controlsOf(qPrintable(name)).contains(QApplication::focusWidget()),
             "a control has the focus at the first showing");
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), closeButton);
    // The button is the only tab stop, since the text lines refuse focus, so a second Tab comes
    // round to it again.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), closeButton);

    click(closeButton);
    QVERIFY(!w->isVisible());
    QVERIFY(closeButton->isDefault());
    // Which window becomes active after one is hidden is up to the window system, so Form_1 is
    // activated explicitly before its remembered focus is checked.
    activate(window(name::FORM_1));
    QCOMPARE(QApplication::focusWidget(), box(name::V1));

    doMethod(name, "Show");
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), closeButton);
    QVERIFY(closeButton->isDefault());
}

// The expected lists are in the order in which controlsOf() gives the controls, with the button
// ahead of the lines. In the licence window L17 stands between the two links, which is why the
// numbered run stops at L16.
void SecondaryWindowsTest::controlsLandOnTheWindowBeingDefined_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("help lines named for vesk_help")
        << HELP << QStringList{name::BUTTON_2} + numbered("H", 0, 10);
    QTest::newRow("licence lines named for vesk_lic")
        << LICENCE
        << QStringList{name::BUTTON_1} + numbered("L", 0, 16) +
               QStringList{name::IP1, "L17", name::IP2};
}

void SecondaryWindowsTest::controlsLandOnTheWindowBeingDefined() {
    QFETCH(QString, name);
    QFETCH(QStringList, controls);
    QCOMPARE(names(controlsOf(qPrintable(name))), controls);
    for (const QWidget* w : controlsOf(qPrintable(name))) {
        // The window itself is still hidden here, so isVisible() would be false for every control.
        // isVisibleTo() asks whether the control would appear once the window is shown.
        QVERIFY(w->isVisibleTo(window(qPrintable(name))));
    }
}

void SecondaryWindowsTest::helpLines_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    const QStringList texts{"", "Decimal numbers no comma's",
                            "", "Elevation >= 0",
                            "", "Pressure >= 27 and <= 32",
                            "", "Tab to switch Fields",
                            "", "",
                            ""};
    // The tag is also the name of the label, and the row follows from the index: H0 is at 15, H3
    // at 15 + 15 * 3 = 60 and H10 at 165. Inserting a text shifts the name and the row of those
    // after it.
    for (int i = 0; i < texts.size(); ++i) {
        QTest::addRow("H%d", i) << 15 + 15 * i << texts[i];
    }
}

void SecondaryWindowsTest::helpLines() {
    QFETCH(int, row);
    QFETCH(QString, text);
    // The tag of the current row serves as the control's name, so the tags in the data function
    // cannot be reworded freely.
    QLabel* line = label(name::QV_HELP, QTest::currentDataTag());
    QVERIFY(line != nullptr);
    QCOMPARE(line->text(), text);
    QCOMPARE(line->geometry(), QRect(65, row, 450, 24));
    QCOMPARE(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // QFontInfo tells which font is really in use, not which was asked for, so the test also fails
    // where the font is not installed and another replaces it.
    QCOMPARE(QFontInfo(line->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(line->font()).pointSize(), 9);
    QCOMPARE(QFontInfo(line->font()).weight(), int(QFont::Normal));
    QVERIFY(!line->font().underline());
    QCOMPARE(line->focusPolicy(), Qt::NoFocus);
}

void SecondaryWindowsTest::licenceLines_data() {
    QTest::addColumn<QRect>("geometry");
    // Tells a line that must be empty from one whose text is not given here. The text alone
    // cannot, because a null QString compares equal to an empty one.
    QTest::addColumn<bool>("textGiven");
    QTest::addColumn<QString>("text");
    // Every line is 24 high, so only column, row and width vary. An empty text demands an empty
    // label; a null pointer demands just some text.
    const auto line = [](const char* name, int col, int row, int width, const char* text) {
        QTest::newRow(name) << QRect(col, row, width, 24) << (text != nullptr)
                            << QString::fromLatin1(text != nullptr ? text : "");
    };
    // A null text: a line of the licence notice, whose breaks the notice test checks.
    line("L0", 170, 15, 450, "Quorvane --- Ver 3.00");
    line("L1", 181, 30, 450, "Copyright (C) 2026 The Quorvane Authors");
    line("L2", 95, 45, 450, "");
    line("L3", 65, 60, 450, nullptr);
    line("L4", 65, 75, 450, nullptr);
    line("L5", 65, 90, 450, nullptr);
    line("L6", 65, 105, 450, "");
    line("L7", 65, 120, 450, nullptr);
    line("L8", 65, 135, 450, nullptr);
    line("L9", 65, 150, 450, nullptr);
    line("L10", 65, 165, 450, nullptr);
    line("L11", 65, 180, 450, "");
    line("L12", 65, 195, 450, nullptr);
    line("L13", 65, 210, 450,
         "along with this program. If not, see {<https://www.gnu.org/licenses/>}");
    line("L14", 65, 225, 450, "");
    line("L15", 65, 240, 450, "");
    line("L16", 210, 255, 450, "Contact Information");
    line(name::IP1, 179, 280, 300, "Email: quorvane@example.org");
    // Only 25 wide, unlike the other lines, and placed between the links at rows 280 and 306.
    line("L17", 260, 294, 25, "~");
    line(name::IP2, 184, 306, 300, "www.example.org/vesk");
}

void SecondaryWindowsTest::licenceLines() {
    QFETCH(QRect, geometry);
    QFETCH(bool, textGiven);
    QFETCH(QString, text);
    QLabel* line = label(name::QV_LIC, QTest::currentDataTag());
    QVERIFY(line != nullptr);
    QCOMPARE(line->geometry(), geometry);
    if (textGiven) {
        QCOMPARE(line->text(), text);
    } else {
        // The wording is left to licenceNoticeIsTheGplNotice(); here an empty line would mean that
        // part of the notice is gone.
        QVERIFY(!line->text().isEmpty());
    }
    QCOMPARE(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QFontInfo font(line->font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pointSize(), 9);
    QCOMPARE(font.weight(), int(QFont::Normal));
    QVERIFY(!font.italic());
    QVERIFY(!font.strikeOut());
    QCOMPARE(line->frameShape(), QFrame::NoFrame);
    QCOMPARE(line->focusPolicy(), Qt::NoFocus);
}

void SecondaryWindowsTest::licenceNoticeIsTheGplNotice() {
    // Joins the lines with a blank, and simplified() then reduces every run of white space to one
    // blank. Where the lines break therefore does not matter, but a word split over two labels
    // would gain a blank and fail.
    const auto paragraph = [](const QStringList& lines) {
        QStringList texts;
        for (const QString& name : lines) {
            texts << label(name::QV_LIC, qPrintable(name))->text();
        }
        return texts.join(QLatin1Char(' ')).simplified();
    };
    QCOMPARE(paragraph({"L3", "L4", "L5"}),
             QStringLiteral("This program is free software: you can redistribute it and/or modify "
                            "it under the terms of the GNU General Public License as published by "
                            "the Free Software Foundation, either version 3 of the License, or (at "
                            "your option) any later version."));
    QCOMPARE(paragraph({"L7", "L8", "L9", "L10"}),
             QStringLiteral("This program is distributed in the hope that it will be useful, but "
                            "WITHOUT ANY WARRANTY; without even the implied warranty of "
                            "MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU "
                            "General Public License for more details."));
    QCOMPARE(paragraph({"L12", "L13"}),
             QStringLiteral("You should have received a copy of the GNU General Public License "
                            "along with this program. If not, see "
                            "{<https://www.gnu.org/licenses/>}"));
}

void SecondaryWindowsTest::linesFitTheirWidth_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    for (const QString& line : numbered("L", 0, 17) + QStringList{name::IP1, name::IP2}) {
        QTest::addRow("qv_lic %s", qPrintable(line)) << LICENCE << line;
    }
    for (const QString& line : numbered("H", 0, 10)) {
        QTest::addRow("qv_help %s", qPrintable(line)) << HELP << line;
    }
}

// Measures the text in the label's own font, so a longer text or a wider font fails here before it
// is cut off on screen. The message gives both widths in pixels.
void SecondaryWindowsTest::linesFitTheirWidth() {
    QFETCH(QString, name);
    QFETCH(QString, line);
    QLabel* l = label(qPrintable(name), qPrintable(line));
    const int needed = QFontMetrics(l->font()).horizontalAdvance(l->text());
    QVERIFY2(needed <= l->width(),
             qPrintable(QStringLiteral("needs %1 px, has %2").arg(needed).arg(l->width())));
}

void SecondaryWindowsTest::linksLookLikeLinks() {
    const QColor blue(0, 0, 255);
    for (QWidget* w : controlsOf(name::QV_LIC)) {
        // The two links are the exception; each check below compares with this flag, so it demands
        // the link look from them and forbids it to all other controls.
        const bool link = w->objectName() == QString::fromLatin1(name::IP1) ||
                          w->objectName() == QString::fromLatin1(name::IP2);
        QCOMPARE(w->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The close button is in the list as well; it has its cursor checked but not underline and
        // colour.
        if (auto* l = qobject_cast<QLabel*>(w)) {
            QCOMPARE(l->font().underline(), link);
            QCOMPARE(l->palette().color(QPalette::WindowText) == blue, link);
        }
    }
    // The background between the controls is checked too, so the hand cursor of the links must not
    // be set on the whole area.
    QCOMPARE(window(name::QV_LIC)->centralWidget()->cursor().shape(), Qt::ArrowCursor);
    for (QWidget* w : controlsOf(name::QV_HELP)) {
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }
}

void SecondaryWindowsTest::clickOnAPlainLineDoesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("qv_lic L0") << LICENCE << "L0";
    QTest::newRow("qv_lic L3") << LICENCE << "L3";
    QTest::newRow("qv_lic empty L2") << LICENCE << "L2";
    QTest::newRow("qv_lic ~ L17") << LICENCE << "L17";
    QTest::newRow("qv_help H1") << HELP << "H1";
    // L1 exists both here and in the licence window, so a line is identified only by window and
    // name together.
    QTest::newRow("Form_1 caption L1") << name::FORM_1 << "L1";
}

// Form_1 is already on screen and needs no Show. The others must be active before the first
// snapshot, or an activation arriving late would look like an effect of the click.
void SecondaryWindowsTest::clickOnAPlainLineDoesNothing() {
    QFETCH(QString, name);
    QFETCH(QString, line);
    if (name != QString::fromLatin1(name::FORM_1)) {
        doMethod(name, "Show");
        QVERIFY(QTest::qWaitForWindowActive(window(qPrintable(name))));
    }
    const Snapshot before = snapshot(qPrintable(name));
    click(label(qPrintable(name), qPrintable(line)));
    // A double click is tried after the single one, and the one comparison below covers both.
    QTest::mouseDClick(label(qPrintable(name), qPrintable(line)), Qt::LeftButton);
    QVERIFY(snapshot(qPrintable(name)) == before);
}

QV_GUI_TEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
