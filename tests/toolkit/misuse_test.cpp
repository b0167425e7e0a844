// Misuse of the toolkit's calls on bare windows: one "Program Error" box naming what was
// misused, an entry in the error log, and the end of the program with exit code 0.

#include "fatal_check.h"
#include "toolkit/toolkit.h"
#include "toolkit_fixture.h"

#include <QLineEdit>
#include <QTimer>

using namespace qv::tktest;
using namespace qv::testsupport;
namespace tk = qv::tk;
using qv::num::Number;

namespace {

using Steps = std::function<void()>;

// Of these three controls only "V" has a value; the button and the label are there to be refused.
void withControls() {
    defineMain([] {
        tk::DEFINEBUTTON({.name = QStringLiteral("B"), .parent = MAIN});
        tk::DEFINELABEL({.name = QStringLiteral("L"), .parent = MAIN, .text = QStringLiteral("x")});
        tk::DEFINETEXTBOX({.name = QStringLiteral("V"), .parent = MAIN, .numeric = true});
    });
}

enum class Access { Read, Write };

// A read drops its result, so it serves only the refused cases. A write always sends 2.5 with two
// decimals, which an accepted box shows as "2.50".
void access(Access how, const QString& control, const QString& property) {
    if (how == Access::Read) {
        tk::GETPROPERTY(MAIN, control, property);
    } else {
        tk::SETPROPERTY(MAIN, control, property, Number::real(2.5, 2));
    }
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside every namespace and before the
// first column that holds an Access.
Q_DECLARE_METATYPE(Access)

class MisuseTest : public ToolkitFixture {
    Q_OBJECT
private slots:
    void misuseIsFatal_data();
    void misuseIsFatal();
    void propertyNameIsValueOnly_data();
    void propertyNameIsValueOnly();
};

void MisuseTest::misuseIsFatal_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("named");
    // Each row pairs its steps with a piece of text that the error box must contain.
    const auto row = [](const char* name, const char* named, Steps steps) {
        QTest::newRow(name) << steps << QString::fromLatin1(named);
    };
    row("unknown method", "Frobnicate", [] {
        defineMain();
        tk::DOMETHOD(MAIN, QStringLiteral("Frobnicate"));
    });
    row("release of the main window before its first activation", "Main", [] {
        defineMain();
        tk::DOMETHOD(MAIN, QStringLiteral("Release"));
    });
    // The button is found by name but is no value box, so it is refused with the same message as a
    // missing control. The quotes in the expected text keep a stray letter B from matching.
    row("value read of a button", "\"B\"", [] {
        withControls();
        tk::GETPROPERTY(MAIN, QStringLiteral("B"), QStringLiteral("value"));
    });
    row("value read of a caption", "\"L\"", [] {
        withControls();
        tk::GETPROPERTY(MAIN, QStringLiteral("L"), QStringLiteral("value"));
    });
    // The values 64 and 91 lie directly outside the range from A (65) to Z (90), so they catch a
    // bound that is off by one.
    for (const auto& [name, key] :
         {std::pair{"hot key Enter", 13}, std::pair{"hot key F1", 112},
          std::pair{"hot key below A", 64}, std::pair{"hot key above Z", 91}}) {
        // The row helper takes the expected text as a C string. Here it is made from the key, 91
        // giving "91", so the rows are added directly.
        QTest::newRow(name) << Steps([key] {
            defineMain();
            tk::DEFINEHOTKEY(MAIN, 0, key, {});
        }) << QString::number(key);
    }
    row("drop-down outside a menu bar definition", "menu", [] {
        defineMain();
        tk::DEFINEMENUPOPUP(QStringLiteral("File"));
    });
    row("menu item outside a menu bar definition", "menu", [] {
        defineMain();
        tk::DEFINEMENUITEM(QStringLiteral("Exit"), {});
    });
    row("end of a drop-down outside a menu bar definition", "menu", [] {
        defineMain();
        tk::ENDMENUPOPUP();
    });
    row("end of a menu bar outside its definition", "menu", [] {
        defineMain();
        tk::ENDMENU();
    });
    row("handle of an unknown control", "nothing", [] {
        defineMain();
        // The control comes before the window here, the other way round from GETPROPERTY and
        // SETPROPERTY.
        tk::GETCONTROLHANDLE(QStringLiteral("nothing"), MAIN);
    });
    row("activation of no window after the first", "no window", [] {
        defineMain();
        // This first activation is valid and returns through the fixture's timer, so the one error
        // comes from the empty list below.
        activate({MAIN});
        tk::ACTIVATEWINDOW({});
    });
}

void MisuseTest::misuseIsFatal() {
    QFETCH(Steps, steps);
    QFETCH(QString, named);
    // An activation that wrongly goes ahead must not keep the test in its message loop.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // The steps have to come back for the check to run, so code that reports a fatal error must
    // also cope with going on after it.
    steps();
    verifyOneFatalNaming(named);
}

void MisuseTest::propertyNameIsValueOnly_data() {
    QTest::addColumn<Access>("how");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("known");
    // Case and outer white space do not count: " Value\t" is trimmed and accepted. The space
    // inside "val ue" survives trimming, so that name is refused, as is the empty one.
    const std::pair<const char*, bool> names[] = {
        {"value", true},   {"VALUE", true}, {" Value\t", true}, {"values", false},
        {"val ue", false}, {"", false},     {"text", false},
    };
    for (const auto& [property, known] : names) {
        for (const Access how : {Access::Read, Access::Write}) {
            // Seven names, each read and written, make fourteen rows. The row name carries both
            // parts, so a failure tells which access went wrong.
            QTest::addRow("%s \"%s\"", how == Access::Read ? "read" : "write", property)
                << how << QString::fromLatin1(property) << known;
        }
    }
}

void MisuseTest::propertyNameIsValueOnly() {
    QFETCH(Access, how);
    QFETCH(QString, property);
    QFETCH(bool, known);
    withControls();
    auto* box = controlOf<QLineEdit>(MAIN, QStringLiteral("V"));
    // The text is set directly on the widget, past SETPROPERTY, so the starting value does not
    // depend on the call under test.
    box->setText(QStringLiteral("7.25"));
    if (!known) {
        access(how, QStringLiteral("V"), property);
        // The message quotes the name as it was given. For the empty name the text looked for is a
        // pair of quotes with nothing between them.
        verifyOneFatalNaming(QLatin1Char('"') + property + QLatin1Char('"'));
        // A refused write must leave the box alone; one that got through would show "2.50" here.
        QCOMPARE(box->text(), QStringLiteral("7.25"));
    } else if (how == Access::Read) {
        const Number read = tk::GETPROPERTY(MAIN, QStringLiteral("V"), property);
        QVERIFY(qv::num::equal(read, Number::real(7.25, 2)));
    } else {
        access(how, QStringLiteral("V"), property);
        QCOMPARE(box->text(), QStringLiteral("2.50"));
    }
}

QV_GUI_TEST_MAIN(MisuseTest)
#include "misuse_test.moc"
