// The main window's menu bar: plain captions, one item each, and every item running its own
// action when picked from its open drop-down.

#include "calculator_fixture.h"
#include "gui_test.h"
#include "toolkit/toolkit.h"

#include <QMenu>
#include <QMenuBar>

using namespace qv::guitest;

namespace {

QMenuBar* bar() {
    return window(name::FORM_1)->menuBar();
}

// Compares the exact caption, so an added mnemonic mark would make the lookup return null.
QAction* dropDown(const QString& caption) {
    for (QAction* a : bar()->actions()) {
        if (a->text() == caption) {
            return a;
        }
    }
    return nullptr;
}

// Opens the drop-down from the bar and clicks its item, as the user does.
void pick(const QString& caption) {
    // Each step waits for the one before it: the menu must be open before its item can be clicked,
    // and closed again before the caller goes on or picks another.
    QAction* menuAction = dropDown(caption);
    QVERIFY(menuAction != nullptr);
    QMenu* menu = menuAction->menu();
    bar()->setActiveAction(menuAction);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    // Takes the first item, which is enough while each menu holds just one, as
    // barHoldsPlainCaptions() checks.
    QAction* item = menu->actions().front();
    // actionGeometry() is given in the menu's own coordinates, so the click goes to the menu and
    // not to the bar or the window.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

// Counts hidden windows too. The cast leaves out drop-down menus, which Qt also lists as top-level
// widgets.
int toolkitWindowCount() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        count += qobject_cast<QMainWindow*>(w) != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace

class MenuBarTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    void barHoldsPlainCaptions();
    void showItemsShowTheirWindow_data();
    void showItemsShowTheirWindow();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
};

void MenuBarTest::barHoldsPlainCaptions() {
    // In the order of the bar: the caption of the menu, then that of its one item.
    const QList<std::pair<QString, QString>> expected{
        {"File", "Exit"}, {"About", "License"}, {"Help", "Help"}};
    const QList<QAction*> menus = bar()->actions();
    // Has to come before the loop: on a mismatch it returns, so expected[i] is never read past its
    // end.
    QCOMPARE(menus.size(), expected.size());
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QAction* menuAction = menus[i];
        QCOMPARE(menuAction->text(), expected[i].first);
        QVERIFY(menuAction->menu() != nullptr);
        const QList<QAction*> items = menuAction->menu()->actions();
        QCOMPARE(items.size(), 1);
        QAction* item = items.front();
        QCOMPARE(item->text(), expected[i].second);
        for (QAction* a : {menuAction, item}) {
            QVERIFY(!a->text().contains(QLatin1Char('&')));
            QVERIFY(QKeySequence::mnemonic(a->text()).isEmpty());
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(a->icon().isNull());
            QVERIFY(!a->isCheckable());
            QVERIFY(a->isEnabled());
            // QAction::toolTip() falls back to the text when none is set, so both outcomes mean
            // that no tooltip was given.
            QVERIFY(a->toolTip() == a->text() || a->toolTip().isEmpty());
        }
        QVERIFY(!item->isSeparator());
        QVERIFY(item->menu() == nullptr);
    }
}

void MenuBarTest::showItemsShowTheirWindow_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("other");
    QTest::newRow("About > License") << "About" << name::QV_LIC << name::QV_HELP;
    QTest::newRow("Help > Help") << "Help" << name::QV_HELP << name::QV_LIC;
}

void MenuBarTest::showItemsShowTheirWindow() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, other);
    // The pointer is kept for the whole test. All later checks on w thus show that the same window
    // comes back and not a new one with the same name.
    QMainWindow* w = window(qPrintable(shown));
    // Counted before the first pick, so contents added by showing the window are noticed as well.
    const int controls = int(controlsOf(qPrintable(shown)).size());

    pick(caption);
    QVERIFY(w->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(!window(qPrintable(other))->isVisible());

    // Picked again while shown: the same window, nothing added, nothing moved.
    const QRect geometry = w->frameGeometry();
    pick(caption);
    QVERIFY(w->isVisible());
    QCOMPARE(w->frameGeometry(), geometry);
    // Form_1, the licence window and the help window. A pick that built another window would make
    // it four.
    QCOMPARE(toolkitWindowCount(), 3);
    QCOMPARE(int(controlsOf(qPrintable(shown)).size()), controls);

    // Hidden by its "Close" button, then picked once more: back with the same contents.
    click(qobject_cast<QPushButton*>(controlsOf(qPrintable(shown)).front()));
    // The click above relies on the "Close" button being the first control created on either
    // window; a control defined before it would make the cast return null.
    QVERIFY(!w->isVisible());
    pick(caption);
    QVERIFY(w->isVisible());
    QCOMPARE(int(controlsOf(qPrintable(shown)).size()), controls);
}

void MenuBarTest::exitEndsTheProgram_data() {
    QTest::addColumn<QString>("alsoShown");
    QTest::newRow("only Form_1 shown") << "";
    QTest::newRow("licence window shown") << name::QV_LIC;
    QTest::newRow("help window shown") << name::QV_HELP;
}

void MenuBarTest::exitEndsTheProgram() {
    QFETCH(QString, alsoShown);
    if (!alsoShown.isEmpty()) {
        // Shows the window directly and not through the menu, so the only pick in this test is
        // that of "Exit".
        qv::tk::DOMETHOD(alsoShown, QStringLiteral("Show"));
        // The secondary window has become active; the menu is to be used from the main window, as
        // in the other rows.
        window(name::FORM_1)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window(name::FORM_1)));
    }
    pick(QStringLiteral("File"));
    // One exit with code 0, whichever other window is still shown.
    QCOMPARE(takeExitCodes(), std::vector<int>{0});
}

QV_GUI_TEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
