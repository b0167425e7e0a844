// The menu bar of a bare window: captions shown as written, ampersands and all, with no access
// key; and a hot key that finds the bar out of its keyboard mode when its action runs.

#include "toolkit/toolkit.h"
#include "toolkit_fixture.h"

#include <QMenu>
#include <QMenuBar>

using namespace qv::tktest;
using qv::testsupport::press;
namespace tk = qv::tk;

namespace {

using Steps = std::function<void()>;

// Two drop-downs of one item each; every pick of an item counts.
void defineMenus(const QString& first, const QString& item, int* picks) {
    // The window's definition is already ended when the menu is defined, so DEFINEMAINMENU finds
    // its window by name.
    defineMain(
        [] { tk::DEFINETEXTBOX({.name = QStringLiteral("V"), .parent = MAIN, .numeric = true}); });
    // The calls below depend on this order: pop-ups are accepted only between DEFINEMAINMENU and
    // ENDMENU, as the misuse tests check.
    tk::DEFINEMAINMENU(MAIN);
    tk::DEFINEMENUPOPUP(first);
    // The item keeps the pointer itself, so the caller's counter has to exist for as long as an
    // item can be picked.
    tk::DEFINEMENUITEM(item, [picks] { ++*picks; });
    tk::ENDMENUPOPUP();
    tk::DEFINEMENUPOPUP(QStringLiteral("Other"));
    tk::DEFINEMENUITEM(QStringLiteral("Other item"), [picks] { ++*picks; });
    tk::ENDMENUPOPUP();
    tk::ENDMENU();
}

// Call this only after defineMenus, since windowNamed gives null for a window that is not defined.
QMenuBar* bar() {
    return windowNamed(MAIN)->menuBar();
}

QAction* firstDropDown() {
    return bar()->actions().front();
}

// Captions with ampersands, each with the letter that its first one would make an access key.
void captions() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::Key>("accessKey");
    QTest::newRow("A&B") << "A&B" << Qt::Key_B;
    QTest::newRow("&File") << "&File" << Qt::Key_F;
    // Qt reads a doubled ampersand as one literal ampersand, so this caption passed on unchanged
    // would be shown as "Save & Quit".
    QTest::newRow("Save && Quit") << "Save && Quit" << Qt::Key_Q;
    QTest::newRow("R&D &Co") << "R&D &Co" << Qt::Key_D;
}

} // namespace

class MenuTest : public ToolkitFixture {
    Q_OBJECT
private slots:
    void captionTextIsShownAsWritten_data();
    void captionTextIsShownAsWritten();
    void captionMakesNoAccessKey_data();
    void captionMakesNoAccessKey();
    void hotKeyActsWithTheBarLeft_data();
    void hotKeyActsWithTheBarLeft();
};

void MenuTest::captionTextIsShownAsWritten_data() {
    captions();
}

void MenuTest::captionTextIsShownAsWritten() {
    QFETCH(QString, caption);
    int picks = 0;
    defineMenus(caption, caption, &picks);
    QAction* dropDown = firstDropDown();
    // defineMenus got the caption twice, so the drop-down and its one item must both pass.
    for (QAction* a : {dropDown, dropDown->menu()->actions().front()}) {
        // iconText is the text with Qt's ampersand marks resolved, so "A&B" comes back whole only
        // if the action's text holds "A&&B".
        QCOMPARE(a->iconText(), caption);
        QCOMPARE(QKeySequence::mnemonic(a->text()), QKeySequence());
    }
}

void MenuTest::captionMakesNoAccessKey_data() {
    captions();
}

void MenuTest::captionMakesNoAccessKey() {
    QFETCH(QString, caption);
    QFETCH(Qt::Key, accessKey);
    int picks = 0;
    defineMenus(caption, caption, &picks);
    activate({MAIN});
    press(accessKey, Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    QAction* dropDown = firstDropDown();
    // The drop-down is opened through the bar, because in an open menu a bare letter without Alt
    // is enough to choose an item.
    bar()->setActiveAction(dropDown);
    QTRY_COMPARE(QApplication::activePopupWidget(), dropDown->menu());
    press(accessKey);
    QCOMPARE(picks, 0);
    QCOMPARE(QApplication::activePopupWidget(), dropDown->menu());
    press(Qt::Key_Escape);
}

// The first two rows leave the bar active with no need for a popup, and the last two wait until
// one is open.
void MenuTest::hotKeyActsWithTheBarLeft_data() {
    QTest::addColumn<Steps>("enter");
    QTest::newRow("Alt alone") << Steps([] { press(Qt::Key_Alt); });
    QTest::newRow("Alt, then Right") << Steps([] {
        press(Qt::Key_Alt);
        press(Qt::Key_Right);
    });
    QTest::newRow("Alt, then Down") << Steps([] {
        press(Qt::Key_Alt);
        press(Qt::Key_Down);
        // A timeout here leaves only the lambda. The failure is recorded, but the test function
        // goes on.
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    });
    QTest::newRow("drop-down opened from the bar") << Steps([] {
        bar()->setActiveAction(firstDropDown());
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    });
}

void MenuTest::hotKeyActsWithTheBarLeft() {
    QFETCH(Steps, enter);
    int picks = 0;
    defineMenus(QStringLiteral("File"), QStringLiteral("Exit"), &picks);
    int runs = 0;
    QAction* activeDuringAction = nullptr;
    QWidget* popupDuringAction = nullptr;
    tk::DEFINEHOTKEY(MAIN, 0, tk::VK_ESCAPE, [&] {
        ++runs;
        activeDuringAction = bar()->activeAction();
        popupDuringAction = QApplication::activePopupWidget();
    });
    activate({MAIN});
    enter();
    // Without this check the null results below would also hold if the keyboard mode had never
    // been entered.
    QVERIFY(bar()->activeAction() != nullptr);

    press(Qt::Key_Escape);
    // Both pointers start as null, so the two checks that follow mean something only once the
    // action is known to have run.
    QCOMPARE(runs, 1);
    QCOMPARE(activeDuringAction, nullptr);
    QCOMPARE(popupDuringAction, nullptr);
    QCOMPARE(bar()->activeAction(), nullptr);
    QCOMPARE(picks, 0);
}

QV_GUI_TEST_MAIN(MenuTest)
#include "menu_test.moc"
